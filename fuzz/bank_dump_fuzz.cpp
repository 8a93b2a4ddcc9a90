// The bank dump reads files the user names: any bytes give a dump or a clear refusal.
#include "foundation/user_error.h"
#include "image/bank_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cs::Bytes image(data, data + size);
    try {
        (void)cs::Dump_Bank(image, "bank.bin");
    } catch (const cs::UserError&) {
    }
    return 0;
}
