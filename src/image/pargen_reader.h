#pragma once
#include <filesystem>
#include <string>

#include "image/bank1.h"
#include "image/iec61850_block.h"

namespace cs {

// Reads ParGen.xml the way the compiler does: missing or non-integer values take their defaults,
// the IEC 61850 address has its older element names, flags are on only for "1", texts stay
// untrimmed. Fills the bank 1 values, the NTP server name (one-byte text) and the block's server and
// TLS values. A missing file leaves everything as it is. Throws UserError when the file is not
// well-formed XML or cannot be read.
void Read_ParGen(const std::filesystem::path& file, TParam_Bank& bank1, std::string& ntpServerName,
                 TIEC61850& block);

}  // namespace cs
