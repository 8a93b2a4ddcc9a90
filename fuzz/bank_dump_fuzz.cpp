// The bank dump reads files the user names: any bytes give a dump or a clear refusal, and the dump stays
// a small multiple of the file's size however its pointers are crafted.
#include <cstdlib>
#include <ostream>
#include <streambuf>

#include "foundation/user_error.h"
#include "image/bank_dump.h"

namespace {

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
public:
    size_t count = 0;

protected:
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<size_t>(n);
        return n;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cs::Bytes image(data, data + size);
    CountingBuffer counter;
    std::ostream out(&counter);
    try {
        cs::Dump_Bank(image, "bank.bin", out);
    } catch (const cs::UserError&) {
    }
    if (counter.count > 64 * size + 8192) std::abort();
    return 0;
}
