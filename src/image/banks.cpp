#include "image/banks.h"


#include "foundation/atomic_file.h"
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
    put_text(banks.bank2, 0, ntpServerName, kNtpAreaSize);  // a name of 1024 or more has no zero byte
    Build_IEC61850_Block(banks.bank2, kNtpAreaSize, kIEC61850BlockDeviceAddress, block, kMaxIEC61850BlockSize);
    banks.bank1 = Build_Param_Bank(params);  // last: its checksum covers the final record
    return banks;
}

std::filesystem::path Bank1_File(const std::filesystem::path& projectPath) { return projectPath / "bin" / "bank1.bin"; }
std::filesystem::path Bank2_File(const std::filesystem::path& projectPath) { return projectPath / "bin" / "bank2.bin"; }

namespace {

std::string_view As_Chars(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void Save_Banks(const CompiledBanks& banks, const std::filesystem::path& projectPath) {
    const std::filesystem::path bin = projectPath / "bin";
    std::error_code error;
    std::filesystem::create_directory(bin, error);
    if (error) throw UserError("Cannot create " + bin.string() + ": " + error.message());
    Write_File_Atomically(Bank1_File(projectPath), As_Chars(banks.bank1));
    Write_File_Atomically(Bank2_File(projectPath), As_Chars(banks.bank2));
}

}  // namespace cs
