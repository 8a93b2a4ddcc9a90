/*
 * Builds the schema of the known-certificate table and reads its grid back as rows for certificate
 * inspection. The schema defines one grid of ten data rows keyed by the certificate column.
 * Known_Cert_Rows turns each data row into a KnownRow of row number, mnemonic and certificate
 * text.
 */
#include "tables/tls_known_cert.h"

namespace cs {

TableSchema TLS_Known_Cert_Schema() {
    GridSchema grid;
    grid.name = "ASG";
    grid.dataRows = 10;
    grid.keyColumn = kCertCertificate;
    grid.usedTestTrims = false;  // a certificate or mnemonic of blanks makes the row used
    grid.rowHeight = 60;
    grid.columns = {
        RowNumberColumn(814),
        CheckStateColumn(815, "Enable", 50, 818, kLightOrange, /*tickedOnReset=*/true),
        MultiLineColumn(816, "Certificate", 500, 819, kLightCyan),
        TextColumn(817, "Mnemonic", 160, 820),
    };
    return TableSchema{.root = "TLS_Server_Known_Cert", .version = "1.000", .deleteConfirmText = 821, .grids = {grid}};
}

// Rows are numbered from 1 and empty rows are kept, so element i of the result holds grid row i +
// 1.
std::vector<tls::KnownRow> Known_Cert_Rows(const GridData& grid) {
    std::vector<tls::KnownRow> rows;
    for (int row = 1; row <= grid.Data_Rows(); ++row)
        rows.push_back({row, grid.Text(row, kCertMnemonic), grid.Text(row, kCertCertificate)});
    return rows;
}

}  // namespace cs
