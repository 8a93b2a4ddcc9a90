/*
 * Checks the known-certificate table through TableData alone, with no window: the column schema,
 * loading a file that has no Enable attributes, and Insert_Row on a full table. The insert test
 * fills all ten rows with Fill_Row, inserts, writes the table with Table_To_Xml and reads that
 * text back into a fresh TableData.
 */
#include "tables/tls_known_cert.h"

#include <gtest/gtest.h>

#include "tables/row_operations.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;

TEST(TlsKnownCert, TenCertificatesFillTheTableAndInsertDropsTheTenth) {
    TableData table(TLS_Known_Cert_Schema());
    for (int row = 1; row <= 10; ++row) Fill_Row(table.Grid(0), row, {"Y", "cert" + std::to_string(row), ""});
    // Inserting at row 1 pushes every row down one, so cert10 falls off the end and row 10 holds
    // cert9.
    Insert_Row(table.Grid(0), 1);
    TableData back(TLS_Known_Cert_Schema());
    Read_Table_Text(back, Table_To_Xml(table), "file");
    // The fresh row 1 has a blank certificate, so the saved list is empty.
    EXPECT_EQ(back.Grid(0).Saved_Row_Count(), 0);
    EXPECT_EQ(table.Grid(0).Text(10, kCertCertificate), "cert9");
}

TEST(TlsKnownCert, FileWithoutEnableLoadsEveryRowTicked) {
    TableData table(TLS_Known_Cert_Schema());
    Read_Table_Text(table,
                    "<TLS_Server_Known_Cert><row Certificate=\"a\"/><row Certificate=\"b\"/></TLS_Server_Known_Cert>",
                    "file");
    // Rows 3 to 10, absent from the file, come out ticked as well.
    for (int row = 1; row <= 10; ++row) EXPECT_TRUE(table.Grid(0).Checked(row, kCertEnable)) << row;
}

TEST(TlsKnownCert, ScheduleOfColumns) {
    const TableSchema schema = TLS_Known_Cert_Schema();
    EXPECT_EQ(schema.root, "TLS_Server_Known_Cert");
    const GridSchema& grid = schema.grids.at(0);
    EXPECT_EQ(grid.dataRows, 10);
    EXPECT_EQ(grid.rowHeight, 60);
    EXPECT_EQ(grid.columns.at(kCertEnable).kind, CellKind::CheckState);
    EXPECT_EQ(grid.columns.at(kCertCertificate).kind, CellKind::MultiLineText);
    EXPECT_EQ(grid.columns.at(kCertCertificate).width, 500);
    EXPECT_EQ(grid.columns.at(kCertMnemonic).width, 160);
}

}  // namespace
}  // namespace cs
