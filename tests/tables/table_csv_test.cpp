// CSV export and import of a grid: the codec, the mapping through the schema, and files as spreadsheet
// programs write them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tables/csv_codec.h"
#include "tables/iec61850_variables.h"
#include "tables/table_csv.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

// The UTF-8 byte order mark that every export starts with.
const std::string kBom = "\xEF\xBB\xBF";
// The export header uses the schema's field names in column order, and every line ends in CRLF.
const std::string kIecHeader =
    "Enable,Name,Type,Length,ReadOnly,Position,StartBit,Conversion,MultiplicationFactor,Swap,SwapWord,Mnemonic\r\n";

TableData Variables() { return TableData(Iec61850_Variables_Schema()); }

// Sets columns 1..12 and uses the row number as the position, so each filled row differs from the
// others.
void Fill_Variable(GridData& grid, int row, const std::string& name, const std::string& mnemonic = "") {
    const std::vector<std::string> cells = {"Y", name,   "Int",  "2", "N", std::to_string(row),
                                            "",  "None", "None", "N", "N", mnemonic};
    for (size_t i = 0; i < cells.size(); ++i) grid.Set_Text(row, static_cast<int>(i) + 1, cells[i]);
}

// Returns the CsvError's user message. When the import succeeds it records a test failure and
// returns an empty Message, so the comparison that follows fails as well.
Message Import_Failure(GridData& grid, const std::string& csv) {
    try {
        Grid_From_Csv(grid, csv);
    } catch (const CsvError& error) {
        return error.User_Message();
    }
    ADD_FAILURE() << "import accepted:\n" << csv;
    return {};
}

// Row 4 is left out because row 3 has no name, and saved rows end at the first blank key.
// Csv_Separator_For maps a ',' decimal separator to ';' and '.' to ','.
TEST(TableCsv, ExportHoldsHeaderAndSavedRowsAfterAByteOrderMark) {
    TableData table = Variables();
    GridData& grid = table.Grid(0);
    Fill_Variable(grid, 1, "a");
    Fill_Variable(grid, 2, "b", "x");
    Fill_Variable(grid, 4, "not saved: row 3 has no name");
    EXPECT_EQ(Grid_To_Csv(grid, ','),
              kBom + kIecHeader + "Y,a,Int,2,N,1,,None,None,N,N,\r\n" + "Y,b,Int,2,N,2,,None,None,N,N,x\r\n");
    EXPECT_EQ(Csv_Separator_For(','), ';');
    EXPECT_EQ(Csv_Separator_For('.'), ',');
}

// Cells that need care, each through export and import on both separators, in a text column and in the key.
TEST(TableCsv, AwkwardCellsSurviveTheRoundTrip) {
    struct Case {
        std::string cell;
        std::string field;  // as written with ","
    };
    const Case cases[] = {
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a,b", "\"a,b\""},
        {"a;b", "a;b"},
        {"tab\there", "tab\there"},
        {"first\r\nsecond", "\"first\r\nsecond\""},
        {"first\nsecond", "\"first\nsecond\""},
        {"  leading", "\"  leading\""},
        {"trailing  ", "\"trailing  \""},
        {"Città – 25 °C €", "Città – 25 °C €"},
        {"", ""},
        {"007", "007"},
        {"\"", "\"\"\"\""},
    };
    for (const Case& c : cases) {
        for (const char separator : {',', ';'}) {
            SCOPED_TRACE("cell [" + c.cell + "] separator " + separator);
            TableData table = Variables();
            Fill_Variable(table.Grid(0), 1, "key " + c.cell, c.cell);
            const std::string csv = Grid_To_Csv(table.Grid(0), separator);
            if (separator == ',') {
                EXPECT_NE(csv.find("," + c.field + "\r\n"), std::string::npos) << csv;
            }
            TableData back = Variables();
            const CsvImport result = Grid_From_Csv(back.Grid(0), csv);
            EXPECT_EQ(result.rows, 1);
            EXPECT_TRUE(result.ignoredColumns.empty());
            EXPECT_EQ(back.Grid(0).Text(1, kIecMnemonic), c.cell);
            // Comparing the whole XML checks every cell, not just the mnemonic.
            EXPECT_EQ(Table_To_Xml(back), Table_To_Xml(table));
        }
    }
}

// The header line is 29 bytes: 27 characters plus CRLF. Row 1's unticked box survives the round
// trip, and row 2, whose box was never set, comes back ticked. CRLF and LF-only line breaks and
// leading blanks survive unchanged.
TEST(TableCsv, CertificateKeepsItsLineBreaksAndItsBox) {
    TableData table(TLS_Known_Cert_Schema());
    GridData& grid = table.Grid(0);
    grid.Set_Text(1, kCertCertificate, "-----BEGIN CERTIFICATE-----\r\nMIIB\r\n-----END CERTIFICATE-----\r\n");
    grid.Set_Checked(1, kCertEnable, false);
    grid.Set_Text(2, kCertCertificate, "  second\nwith LF only");
    grid.Set_Text(2, kCertMnemonic, "plant; room 2");
    const std::string csv = Grid_To_Csv(grid, ';');
    EXPECT_EQ(csv.substr(0, kBom.size() + 29), kBom + "Enable;Certificate;Mnemonic\r\n");
    TableData back(TLS_Known_Cert_Schema());
    Grid_From_Csv(back.Grid(0), csv);
    EXPECT_FALSE(back.Grid(0).Checked(1, kCertEnable));
    EXPECT_TRUE(back.Grid(0).Checked(2, kCertEnable));
    EXPECT_EQ(Table_To_Xml(back), Table_To_Xml(table));
}

// Grid 0 of the test schema writes column 3 through its own mapping: "gamma" is written as 2 under
// Index_Topic and read back as "gamma". Column 4 is not stored, so it comes back empty. Enable is
// written as "Y" although it was never set.
TEST(TableCsv, ColumnsStoredThroughTheirOwnMappingAndHiddenOnes) {
    TableData table(test::Two_Grid_Schema());
    GridData& read = table.Grid(0);
    read.Set_Text(1, 2, "7");
    read.Set_Text(1, 3, "gamma");
    read.Set_Text(1, 4, "not stored");
    read.Set_Text(1, 5, "Y");
    const std::string csv = Grid_To_Csv(read, ',');
    EXPECT_EQ(csv, kBom + "Enable,Slave_ID,Index_Topic,Swap,Mnemonic\r\nY,7,2,Y,\r\n");
    TableData back(test::Two_Grid_Schema());
    Grid_From_Csv(back.Grid(0), csv);
    EXPECT_EQ(back.Grid(0).Text(1, 3), "gamma");
    EXPECT_EQ(back.Grid(0).Text(1, 4), "");
    EXPECT_EQ(Table_To_Xml(back), Table_To_Xml(table));
}

// Files as spreadsheet programs write them, each giving the same two variables.
TEST(TableCsv, ImportsWhatSpreadsheetsWrite) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"semicolons after a BOM", kBom +
                                       "Enable;Name;Type;Length;Position;Conversion;MultiplicationFactor;Mnemonic\r\n"
                                       "Y;Temp;Float;4;10;None;0,5;Kühlung\r\nN;Flag;Int;1;20;None;None;\r\n"},
        {"commas without BOM",
         "Enable,Name,Type,Length,Position,Conversion,MultiplicationFactor,Mnemonic\n"
         "Y,Temp,Float,4,10,None,\"0,5\",Kühlung\nN,Flag,Int,1,20,None,None,\n"},
        {"Windows-1252",
         "Enable;Name;Type;Length;Position;Conversion;MultiplicationFactor;Mnemonic\r\n"
         "Y;Temp;Float;4;10;None;0,5;K\xFChlung\r\nN;Flag;Int;1;20;None;None;\r\n"},
        {"tabs",
         "Enable\tName\tType\tLength\tPosition\tConversion\tMultiplicationFactor\tMnemonic\r\n"
         "Y\tTemp\tFloat\t4\t10\tNone\t0,5\tKühlung\r\nN\tFlag\tInt\t1\t20\tNone\tNone\t\r\n"},
        {"columns in another order, names in other case, blank lines",
         "mnemonic;Position;Name;Enable;Type;Length;MultiplicationFactor;Conversion\r\n"
         "Kühlung;10;Temp;Y;Float;4;0,5;None\r\n;;;;;;;\r\n\r\n;20;Flag;N;Int;1;None;None\r\n;;;;;;;\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableData table = Variables();
        // Row 3 is filled beforehand to show that an import replaces the whole grid instead of
        // merging into it.
        Fill_Variable(table.Grid(0), 3, "replaced");
        const CsvImport result = Grid_From_Csv(table.Grid(0), c.bytes);
        const GridData& grid = table.Grid(0);
        EXPECT_EQ(result.rows, 2);
        EXPECT_TRUE(result.ignoredColumns.empty());
        EXPECT_EQ(grid.Text(1, kIecName), "Temp");
        EXPECT_EQ(grid.Text(1, kIecMultiplicationFactor), "0,5");
        EXPECT_EQ(grid.Text(1, kIecMnemonic), "Kühlung");
        EXPECT_EQ(grid.Text(2, kIecEnable), "N");
        EXPECT_EQ(grid.Text(2, kIecName), "Flag");
        EXPECT_EQ(grid.Text(3, kIecName), "");  // the grid's rows are replaced
        // Columns the file lacks keep their reset value.
        EXPECT_EQ(grid.Text(1, kIecReadOnly), "");
        EXPECT_EQ(grid.Saved_Row_Count(), 2);
    }
}

// Unknown headers are reported by their text. A second Name column is reported and ignored, so the
// first one wins. A column with an empty header is dropped without a report. Enable is missing
// from the file and takes its reset value "Y".
TEST(TableCsv, ExtraColumnsAreReportedAndLeftOut) {
    TableData table = Variables();
    const CsvImport result =
        Grid_From_Csv(table.Grid(0), "Name,Comment,Length,,Name\r\nTemp,from the plant list,2,x,other\r\n");
    EXPECT_EQ(result.ignoredColumns, (std::vector<std::string>{"Comment", "Name"}));
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "Temp");
    EXPECT_EQ(table.Grid(0).Text(1, kIecLength), "2");
    EXPECT_EQ(table.Grid(0).Text(1, kIecEnable), "Y");
}

TEST(TableCsv, FailuresNameTheLineAndLeaveTheGridAsItWas) {
    std::string tooMany = "Name\r\n";
    for (int i = 1; i <= 51; ++i) tooMany += "v" + std::to_string(i) + "\r\n";
    struct Case {
        const char* what;
        std::string csv;
        Message expected;
    };
    const Case cases[] = {
        {"too many rows", tooMany, {1174, "52", 1176, "50", 1177}},
        {"quote never closed", "Name,Mnemonic\r\na,ok\r\nb,\"open\r\nstill open\r\n", {1174, "3", 1175}},
        {"text after a closing quote", "Name\r\n\"a\"b\r\n", {1174, "2", 1180}},
        {"not a choice", "Name;Type\r\na;Int\r\nb;Integer\r\n", {1174, "3", 1178, "Type", 1179, "Integer"}},
        {"not a start bit", "Name,StartBit\r\na,8\r\n", {1174, "2", 1178, "StartBit", 1179, "8"}},
        {"a row without a name", "Name,Mnemonic\r\na,\r\n ,lost\r\nc,\r\n", {1174, "3", 1181, "Name", 1182}},
        {"empty file", kBom + "\r\n", {1174, "1", 1184}},
        {"another table's file", "Enabled,Certificate\r\nY,x\r\n", {1174, "1", 1185}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableData table = Variables();
        Fill_Variable(table.Grid(0), 1, "kept");
        const TableData before = table;
        EXPECT_EQ(Import_Failure(table.Grid(0), c.csv), c.expected);
        EXPECT_EQ(Table_To_Xml(table), Table_To_Xml(before));
    }
}

// Exactly 50 rows reach the row limit. Every fifth row is a bit variable of length 1 at start bit
// 3. Positions are i*4, so the highest is 196. Enable is absent and defaults to "Y", so all rows
// are checked, and the factor "0,1" passes with ',' as the decimal separator.
TEST(TableCsv, FiftyVariablesFromASpreadsheetImportInOneStepAndPass) {
    std::string csv = kBom + "Name;Type;Length;Position;StartBit;Conversion;MultiplicationFactor;Mnemonic\r\n";
    for (int i = 0; i < 50; ++i) {
        const bool bit = i % 5 == 0;
        csv += "Var_" + std::to_string(i) + ";" + (bit ? "Digital (Bit)" : "Float") + ";" + (bit ? "1" : "4") + ";" +
               std::to_string(i * 4) + ";" + (bit ? "3" : "") + ";None;" + (bit ? "None" : "0,1") + ";Signal " +
               std::to_string(i) + "\r\n";
    }
    TableData table = Variables();
    EXPECT_EQ(Grid_From_Csv(table.Grid(0), csv).rows, 50);
    EXPECT_EQ(table.Grid(0).Saved_Row_Count(), 50);
    EXPECT_EQ(table.Grid(0).Text(50, kIecName), "Var_49");
    EXPECT_EQ(Controllo_Dati_Iec61850(table.Grid(0), kIec61850_NByte_IN, ','), std::nullopt);
}

// A table with a row per byte of a device holds every row: an empty one in the middle keeps its place.
TEST(TableCsv, EveryRowTablesKeepTheirEmptyRowsInPlace) {
    TableData table = Variables();
    GridData& grid = table.Grid(0);
    grid.Set_Data_Rows(4);
    Fill_Variable(grid, 1, "a");
    Fill_Variable(grid, 3, "", "no name");  // a blank key does not end the rows
    const std::string csv = Grid_To_Csv(grid, ',', CsvRows::Every);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
    const std::string saved = Grid_To_Csv(grid, ',');
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2) << "elsewhere the rows end at the first blank key";

    TableData back = Variables();
    back.Grid(0).Set_Data_Rows(4);
    // Trailing empty lines are dropped, so exactly 4 rows are read and every cell matches the
    // source grid.
    EXPECT_EQ(Grid_From_Csv(back.Grid(0), csv + ",,,,,,,,,,,\r\n\r\n", CsvRows::Every).rows, 4)
        << "empty lines past the last row are left out";
    EXPECT_TRUE(back.Grid(0).Same_Cells(grid));

    back.Grid(0).Set_Data_Rows(3);
    try {
        Grid_From_Csv(back.Grid(0), csv, CsvRows::Every);
        ADD_FAILURE() << "a fourth row with text was accepted";
    } catch (const CsvError& error) {
        EXPECT_EQ(Describe(error.User_Message()), Describe(Csv_Line_Message(5, {1176, std::string("3"), 1177})));
    }
}

// Only the first line is looked at, and separators inside quotes are ignored. "a\tb,c\tx" has two
// tabs and one comma, so the tab wins. A line with no separator falls back to ','.
TEST(CsvCodec, SeparatorIsTakenFromTheFirstLineOutsideQuotes) {
    EXPECT_EQ(Detect_Csv_Separator("a;b;c\r\n1,2,3,4,5"), ';');
    EXPECT_EQ(Detect_Csv_Separator("a\tb,c\tx"), '\t');
    EXPECT_EQ(Detect_Csv_Separator("\"a;b;c\",d"), ',');
    EXPECT_EQ(Detect_Csv_Separator("Name"), ',');
}

TEST(CsvCodec, RecordsKnowTheLineTheyStartOn) {
    const CsvText csv = Parse_Csv("a,b\r\n\"x\r\ny\",z\n\"p\rq\",r\nlast,");
    ASSERT_EQ(csv.records.size(), 4u);
    EXPECT_EQ(csv.records[1].line, 2);
    EXPECT_EQ(csv.records[1].fields, (std::vector<std::string>{"x\r\ny", "z"}));
    EXPECT_EQ(csv.records[2].line, 4);
    EXPECT_EQ(csv.records[3].line, 6);
    EXPECT_EQ(csv.records[3].fields, (std::vector<std::string>{"last", ""}));
}

}  // namespace
}  // namespace cs
