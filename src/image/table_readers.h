#pragma once
#include <filesystem>

#include <pugixml.hpp>

#include "image/iec61850_block.h"

namespace cs {

// Appends every row of IEC61850_Variables.xml whose Enable is exactly "Y", with its codes and
// factor, to block.Variables. A missing file adds nothing. Throws UserError when the file is not
// well-formed XML or cannot be read.
void Read_IEC61850_Variables(const std::filesystem::path& file, TIEC61850& block);

// Appends every certificate of TLS_Known_Cert.xml whose Enable is exactly "Y" to tls.Known_Cert,
// whether or not TLS is on. A missing file adds nothing. Throws as above.
void Read_Known_Certificates(const std::filesystem::path& file, TTLS_Bank& tls);

// The rows the compiler reads from a table file (the root's child elements); 0 for a missing file.
size_t Count_Table_Rows(const std::filesystem::path& file);

// One variable row as the compiler reads it; separator is the user's decimal mark (exposed for tests).
TIEC61850_Var Read_Variable_Row(const pugi::xml_node& row, char separator);

}  // namespace cs
