#pragma once
// The device image compiler: turns a project's ParGen.xml, IEC61850_Variables.xml and
// TLS_Known_Cert.xml into the two memory banks the converter reads, and writes them to the
// project's bin folder as bank1.bin and bank2.bin.
//
// Typical use (the main window's Update_Device, `cs40518-cli compile`, `cs40518-cli update`):
//
//     const cs::CompiledBanks banks = cs::Compile_Banks(state.Files);  // nothing written yet
//     cs::Save_Banks(banks, state.Project_Path);                        // bin/bank1.bin, bin/bank2.bin
//
// Both calls throw cs::UserError with a message ready for the user; the caller shows or prints it
// and must not go on to the update (the bank files are then missing or stale). Compile_Banks never
// writes, so a refused compile leaves the bank files of the previous compile as they were.
// The update script then loads bank 1 at kBank1DeviceAddress and bank 2 at kBank2DeviceAddress.
#include <cstdint>
#include <filesystem>

#include "foundation/project_files.h"
#include "image/iec61850_block.h"
#include "image/image_bytes.h"

namespace cs {

inline constexpr uint32_t kBank1DeviceAddress = 0x07000;
inline constexpr uint32_t kBank2DeviceAddress = 0x80000;
inline constexpr size_t kBank2Capacity = 0x80000;  // the device region 0x80000 to 0xFFFFF
inline constexpr size_t kNtpAreaSize = 1024;       // bank 2 starts with the NTP server name
inline constexpr uint32_t kIEC61850BlockDeviceAddress = kBank2DeviceAddress + kNtpAreaSize;  // 0x80400
inline constexpr size_t kMaxIEC61850BlockSize = kBank2Capacity - kNtpAreaSize;               // 523264

// The two images: bank 1 is always 2048 bytes, bank 2 is 1024 bytes plus the IEC 61850 block.
struct CompiledBanks {
    Bytes bank1;
    Bytes bank2;
};

// Builds both images from the project files (only ParGen, IEC61850_Variables and TLS_Known_Cert
// are read). A missing file gives its defaults; nothing of an earlier compile is kept. Throws
// UserError, without writing anything, when a file is not well-formed XML (file name, parser's
// reason and line) or cannot be read, and with BankCapacityError (a UserError) when the IEC 61850
// block would not fit into bank 2 (its size and the 523264-byte limit).
CompiledBanks Compile_Banks(const ProjectFiles& files);

// The bank files of a project: <project>/bin/bank1.bin and <project>/bin/bank2.bin.
std::filesystem::path Bank1_File(const std::filesystem::path& projectPath);
std::filesystem::path Bank2_File(const std::filesystem::path& projectPath);

// Writes both banks as one unit: each to a temporary file, flushed, and only when both are written are
// they renamed into place, one right after the other, so a failure or a kill leaves the old pair or
// the new one. Creates the bin folder when it is missing (the project folder itself must exist) and
// removes the temporary bank files a killed compile left there. Throws UserError naming the file and
// the system's reason when the folder cannot be created or a file cannot be written; both bank files
// then keep their previous contents.
void Save_Banks(const CompiledBanks& banks, const std::filesystem::path& projectPath);

}  // namespace cs
