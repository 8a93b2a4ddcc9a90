// The compiler over a fuzzed project folder: the input holds ParGen.xml, IEC61850_Variables.xml and
// TLS_Known_Cert.xml separated by "\n----\n". Any content compiles or is refused with a message.
#include <cstdlib>
#include <string>

#include "foundation/project_files.h"
#include "foundation/user_error.h"
#include "fuzz_file.h"
#include "image/banks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const cs::ProjectFiles files = cs::Make_Project_Files(cs::fuzz::Scratch());
    const std::filesystem::path* targets[] = {&files.ParGen, &files.IEC61850_Variables, &files.TLS_Known_Cert};
    size_t start = 0;
    for (const std::filesystem::path* target : targets) {
        std::error_code ignored;
        std::filesystem::remove(*target, ignored);
        if (start > input.size()) continue;
        const size_t end = std::min(input.find("\n----\n", start), input.size());
        cs::fuzz::Write(*target, data + start, end - start);
        start = end + 6;
    }
    try {
        const cs::CompiledBanks banks = cs::Compile_Banks(files);
        if (banks.bank1.size() != 2048 || banks.bank2.size() < cs::kNtpAreaSize ||
            banks.bank2.size() > cs::kBank2Capacity)
            std::abort();
    } catch (const cs::UserError&) {
    }
    return 0;
}
