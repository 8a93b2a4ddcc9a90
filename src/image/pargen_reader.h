#pragma once
#include <filesystem>
#include <string>

#include "image/bank1.h"
#include "image/iec61850_block.h"

namespace cs {

// Reads ParGen.xml by the one reading of the file (Load_ParGen over the field table: names, older names,
// defaults, an element holding elements counts as missing) and turns it into device values: a number
// that is not one (ParGen_Integer) takes its element's default. Fills the bank 1 values, the NTP server
// name (one-byte text) and the block's server and TLS values. A missing file leaves everything as it is. Throws UserError when the file is not
// well-formed XML or cannot be read.
void Read_ParGen(const std::filesystem::path& file, TParam_Bank& bank1, std::string& ntpServerName, TIEC61850& block);

}  // namespace cs
