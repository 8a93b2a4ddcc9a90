#include "image/banks.h"

#include "foundation/atomic_file.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "image/bank1.h"
#include "image/iec61850_block.h"
#include "image/pargen_reader.h"
#include "image/table_readers.h"

namespace cs {

CompiledBanks Compile_Banks(const ProjectFiles& files) {
    // Every compile starts from the values of a project without files.
    TParam_Bank params;
    TIEC61850 block;
    std::string ntpServerName;

    Read_ParGen(files.ParGen, params, ntpServerName, block);
    Read_IEC61850_Variables(files.IEC61850_Variables, block);
    Read_Known_Certificates(files.TLS_Known_Cert, block.TLS_Data);

    params.NTP_Name_Add = ntpServerName.empty() ? 0 : kBank2DeviceAddress;
    params.IEC61850_Add = kIEC61850BlockDeviceAddress;

    CompiledBanks banks;
    banks.bank2.assign(kNtpAreaSize, 0);
    Put_Text(banks.bank2, 0, ntpServerName, kNtpAreaSize);  // a name of 1024 or more has no zero byte
    Build_IEC61850_Block(banks.bank2, kNtpAreaSize, kIEC61850BlockDeviceAddress, block, kMaxIEC61850BlockSize);
    banks.bank1 = Build_Param_Bank(params);  // last: its checksum covers the final record
    return banks;
}

std::filesystem::path Bank1_File(const std::filesystem::path& projectPath) { return projectPath / "bin" / "bank1.bin"; }
std::filesystem::path Bank2_File(const std::filesystem::path& projectPath) { return projectPath / "bin" / "bank2.bin"; }

namespace {

std::string_view As_Chars(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Temporary bank files of a compile that was killed before its renames.
void Remove_Leftover_Temporaries(const std::filesystem::path& bin) {
    const std::string bank1 = Utf8_From_Path(Bank1_File({}).filename()),
                      bank2 = Utf8_From_Path(Bank2_File({}).filename());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(bin, error)) {
        const std::string name = Utf8_From_Path(entry.path().filename());
        if ((Is_Temporary_Of(name, bank1) || Is_Temporary_Of(name, bank2)) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

void Save_Banks(const CompiledBanks& banks, const std::filesystem::path& projectPath) {
    const std::filesystem::path bin = projectPath / "bin";
    std::error_code error;
    std::filesystem::create_directory(bin, error);
    if (error) throw UserError("Cannot create " + Utf8_From_Path(bin) + ": " + error.message());
    Remove_Leftover_Temporaries(bin);
    // Bank 1 points into bank 2, so the device must never get one bank of this compile with the other
    // of an earlier one: both are written and flushed first, and only then put in place together.
    PendingFile bank1(Bank1_File(projectPath), As_Chars(banks.bank1));
    PendingFile bank2(Bank2_File(projectPath), As_Chars(banks.bank2));
    bank1.Commit();
    bank2.Commit();
}

}  // namespace cs
