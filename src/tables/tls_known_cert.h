#pragma once
#include <vector>

#include "comm/tls_inspect.h"
#include "tables/table_data.h"

namespace cs {

// The known TLS certificate table (TLS_Known_Cert.xml): up to 10 client certificates the converter's
// server accepts. Its Enable box keeps a state of its own; there is nothing to check.
TableSchema TLS_Known_Cert_Schema();

// Columns of the grid ASG.
enum TlsKnownCertColumn { kCertEnable = 1, kCertCertificate, kCertMnemonic };

// Every row of the grid with its certificate and mnemonic, for the inspection of the certificates.
std::vector<tls::KnownRow> Known_Cert_Rows(const GridData& grid);

}  // namespace cs
