#pragma once
#include <vector>

#include "tables/iec61850_variables.h"
#include "tables/table_schema.h"
#include "tables/tls_known_cert.h"

namespace cs::fuzz {

// The schemas of every table window the program has.
inline std::vector<TableSchema> All_Table_Schemas() { return {Iec61850_Variables_Schema(), TLS_Known_Cert_Schema()}; }

}  // namespace cs::fuzz
