/*
 * Checks how a table of grids becomes XML text and how that text is read back into the table.
 * Table_To_Xml writes the root element and one row element per saved row, with one attribute per
 * stored column, then a version comment after the root. Read_Table_Text first resets every grid,
 * then fills rows in order from the root's child elements, matching attributes by name. Reread is
 * the round trip most tests build on. Read_Table, Read_Table_Keeping_Text and Write_Table add file
 * handling, and a document built with pugixml is the byte-for-byte reference for the written text.
 */
#include "tables/table_file.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "foundation/xml_file.h"
#include "support/temp_dir.h"
#include "tables/iec61850_variables.h"
#include "tables/test_schemas.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

using test::Fill_Row;
using test::Row_Texts;

// Twelve texts for columns 1 on, in the written attribute order from Enable to Mnemonic. StartBit
// is left empty to show that an empty value is still written as an attribute.
const std::vector<std::string> kVariable{"Y", "Temp", "Float", "4", "N", "10", "", "None", "1.5", "N", "Y", "boiler"};

TableData Variables() { return TableData(Iec61850_Variables_Schema()); }
TableData Certificates() { return TableData(TLS_Known_Cert_Schema()); }

// Writes the table and reads that text into a fresh table of the same schema, so a test sees only
// what survives the round trip. The last argument names the source of the text.
TableData Reread(const TableData& table) {
    TableData copy(*table.schema);
    Read_Table_Text(copy, Table_To_Xml(table), "round trip");
    return copy;
}

// On reset, column 0 holds the row number and the Enable column is ticked ("Y"). Every other cell
// is empty.
TEST(TableFile, ResetGivesRowNumbersEnableTickedAndEmptyCells) {
    const TableData table = Variables();
    const GridData& grid = table.Grid(0);
    ASSERT_EQ(grid.Data_Rows(), 50);
    ASSERT_EQ(grid.Column_Count(), 13);
    for (int row : {1, 50}) {
        EXPECT_EQ(grid.Text(row, 0), std::to_string(row));
        // Row_Texts leaves out column 0, so 13 columns give 12 texts.
        EXPECT_EQ(Row_Texts(grid, row), std::vector<std::string>({"Y", "", "", "", "", "", "", "", "", "", "", ""}));
    }
    const TableData certificates = Certificates();
    EXPECT_EQ(Row_Texts(certificates.Grid(0), 10), std::vector<std::string>({"Y", "", ""}));
}

// Row 1 has a blank key, so no rows are saved. The root is written empty and self-closing, and the
// version comment still follows it.
TEST(TableFile, BlankFirstKeyWritesTheEmptyRootAndTheVersionComment) {
    TableData table = Variables();
    Fill_Row(table.Grid(0), 2, kVariable);  // below a blank key: not saved
    EXPECT_EQ(Table_To_Xml(table), "<IEC61850_Variables/><!--SW_VERSION = 1.000-->");
}

TEST(TableFile, RowIsWrittenWithEveryAttributeInColumnOrder) {
    TableData table = Variables();
    Fill_Row(table.Grid(0), 1, kVariable);
    EXPECT_EQ(Table_To_Xml(table),
              "<IEC61850_Variables><row Enable=\"Y\" Name=\"Temp\" Type=\"Float\" Length=\"4\" ReadOnly=\"N\" "
              "Position=\"10\" StartBit=\"\" Conversion=\"None\" MultiplicationFactor=\"1.5\" Swap=\"N\" "
              "SwapWord=\"Y\" Mnemonic=\"boiler\"/></IEC61850_Variables><!--SW_VERSION = 1.000-->");
}

// Row 4 is blank, so rows 1 to 3 are saved. Row 5 is not written, so after the round trip it holds
// the reset texts: an empty name and a ticked Enable.
TEST(TableFile, SavedRowsEndAtTheFirstBlankKey) {
    TableData table = Variables();
    GridData& grid = table.Grid(0);
    for (int row : {1, 2, 3, 5}) Fill_Row(grid, row, {"Y", "v" + std::to_string(row), "Int", "2"});
    EXPECT_EQ(grid.Saved_Row_Count(), 3);

    const TableData back = Reread(table);
    EXPECT_EQ(back.Grid(0).Text(3, kIecName), "v3");
    EXPECT_EQ(back.Grid(0).Text(5, kIecName), "");
    EXPECT_EQ(back.Grid(0).Text(5, kIecEnable), "Y");
}

// In this schema a key of only blanks and tabs counts as blank. Row 2 therefore ends the saved
// list, and row 3 is lost although it has a name. Non-key cells keep their surrounding blanks
// unchanged.
TEST(TableFile, KeyOfBlanksIsEmptyWhileOtherCellsKeepTheirBlanks) {
    TableData table = Variables();
    GridData& grid = table.Grid(0);
    Fill_Row(grid, 1, {"Y", " a ", "Int", " 2 ", "", "", "", "", "", "", "", "  note  "});
    Fill_Row(grid, 2, {"Y", " \t ", "Int"});
    Fill_Row(grid, 3, {"Y", "c"});
    const TableData back = Reread(table);
    EXPECT_EQ(back.Grid(0).Saved_Row_Count(), 1);
    EXPECT_EQ(back.Grid(0).Text(1, kIecName), " a ");
    EXPECT_EQ(back.Grid(0).Text(1, kIecLength), " 2 ");
    EXPECT_EQ(back.Grid(0).Text(1, kIecMnemonic), "  note  ");
}

// Enable "N" and an unknown Type such as "Bogus" pass through the variables table as text. In the
// certificates table, Enable is a check box, and it reads back unticked.
TEST(TableFile, DisabledRowsAreSavedAndLoadBackUnticked) {
    TableData variables = Variables();
    Fill_Row(variables.Grid(0), 1, {"N", "off", "Bogus", "99"});
    EXPECT_EQ(Row_Texts(Reread(variables).Grid(0), 1), Row_Texts(variables.Grid(0), 1));

    TableData certificates = Certificates();
    Fill_Row(certificates.Grid(0), 1, {"N", "CERT", "m"});
    EXPECT_NE(Table_To_Xml(certificates).find("<row Enable=\"N\" Certificate=\"CERT\" Mnemonic=\"m\"/>"),
              std::string::npos);
    EXPECT_FALSE(Reread(certificates).Grid(0).Checked(1, kCertEnable));
}

// Root and row element names are not checked, and neither is the version comment. Absent
// attributes take defaults: Enable gives "Y"; ReadOnly, Swap and SwapWord give "N"; the rest give
// empty text.
TEST(TableFile, AttributeOrderRootAndRowNamesAndVersionCommentDoNotMatter) {
    const std::vector<std::string> files{
        "<IEC61850_Variables><row Enable=\"Y\" Name=\"a\" Length=\"2\"/></IEC61850_Variables><!--SW_VERSION = 1.000-->",
        "<Other><item Length=\"2\" Name=\"a\" Enable=\"Y\"/></Other>",
        "<IEC61850_Variables><row Name=\"a\" Length=\"2\"/></IEC61850_Variables><!--SW_VERSION = 9.999-->",
    };
    for (const std::string& xml : files) {
        TableData table = Variables();
        Read_Table_Text(table, xml, "file");
        EXPECT_EQ(Row_Texts(table.Grid(0), 1),
                  std::vector<std::string>({"Y", "a", "", "2", "N", "", "", "", "", "N", "N", ""}))
            << xml;
    }
}

// Duplicate Name and Enable attributes resolve to their first values, "a" and "N". The unknown
// attribute Other is skipped.
TEST(TableFile, FirstOfTwoEqualAttributesCountsAndUnknownOnesAreSkipped) {
    TableData table = Variables();
    Read_Table_Text(table, "<R><row Other=\"x\" Name=\"a\" Name=\"b\" Enable=\"N\" Enable=\"Y\" Length=\"2\"/></R>",
                    "file");
    EXPECT_EQ(Row_Texts(table.Grid(0), 1),
              std::vector<std::string>({"N", "a", "", "2", "N", "", "", "", "", "N", "N", ""}));
}

// One attribute read by two columns, and a column between them that is not stored.
TableSchema Shared_Attribute_Schema() {
    // Column 1 is the key. Columns 1 and 4 both read the attribute Name. Column 2 has an empty
    // attribute, so it is neither written nor read.
    GridSchema grid{.name = "ASG", .dataRows = 4, .keyColumn = 1};
    grid.columns = {RowNumberColumn(914),
                    TextColumn(916, "Name", 100, kNoText),
                    TextColumn(917, "", 100, kNoText),
                    CheckStateColumn(915, "Enable", 50, kNoText, kWhite, /*tickedOnReset=*/true),
                    TextColumn(918, "Name", 100, kNoText),
                    FlagColumn(919, "Swap", 45, kNoText)};
    return TableSchema{.root = "Shared", .version = "1.000", .grids = {grid}};
}

// Expected texts start at column 1. Columns with no attribute in the row get the defaults that
// "<row/>" shows.
TEST(TableFile, AttributesLeavingTheWrittenOrderPartWayAreMatchedByName) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        // In order, then one out of place: the first of each name counts wherever it comes.
        {"<row Enable=\"N\" Name=\"a\" Length=\"2\" Name=\"b\" Type=\"Int\"/>",
         {"N", "a", "Int", "2", "N", "", "", "", "", "N", "N", ""}},
        // Every column in order, then a second Enable and an unknown name.
        {"<row Enable=\"N\" Name=\"a\" Type=\"t\" Length=\"l\" ReadOnly=\"Y\" Position=\"p\" StartBit=\"s\" "
         "Conversion=\"c\" MultiplicationFactor=\"m\" Swap=\"Y\" SwapWord=\"Y\" Mnemonic=\"x\" Enable=\"Y\" Other=\"o\"/>",
         {"N", "a", "t", "l", "Y", "p", "s", "c", "m", "Y", "Y", "x"}},
        // The first one missing, or all of them.
        {"<row Name=\"a\" Enable=\"N\"/>", {"N", "a", "", "", "N", "", "", "", "", "N", "N", ""}},
        {"<row/>", {"Y", "", "", "", "N", "", "", "", "", "N", "N", ""}},
    };
    for (const auto& [row, texts] : cases) {
        TableData table = Variables();
        Read_Table_Text(table, "<R>" + row + "</R>", "file");
        EXPECT_EQ(Row_Texts(table.Grid(0), 1), texts) << row;
    }
    // Both columns of one name take its first value, the second column however the row comes.
    for (const std::string row : {"<row Name=\"a\" Enable=\"N\" Name=\"b\" Swap=\"Y\"/>",
                                  "<row Swap=\"Y\" Name=\"a\" Enable=\"N\" Name=\"b\"/>",
                                  "<row Name=\"a\" Name=\"b\" Enable=\"N\" Swap=\"Y\"/>"}) {
        // The expected texts are Name "a", an empty unstored column, Enable "N", Name "a" again,
        // and Swap "Y".
        TableData table(Shared_Attribute_Schema());
        Read_Table_Text(table, "<R>" + row + "</R>", "file");
        EXPECT_EQ(Row_Texts(table.Grid(0), 1), std::vector<std::string>({"a", "", "N", "a", "Y"})) << row;
    }
}

// The rows of a file in every shape a reader meets, over the stored attributes of the grid: as written,
// reversed, one missing and one twice, none, only unknown ones.
std::string Rows_In_Every_Shape(const GridData& grid) {
    // Takes the stored attribute names from column 1 on, in column order. A name shared by two
    // columns appears twice.
    std::vector<std::string> names;
    for (int col = 1; col < grid.Column_Count(); ++col)
        if (!grid.Column(col).attribute.empty()) names.push_back(grid.Column(col).attribute);
    const auto attribute = [](const std::string& name, const std::string& value) {
        return " " + name + "=\"" + value + "\"";
    };
    std::string asWritten, reversed, gappy;
    // Attribute k gets the value "vk" in written order and "rk" in reversed order. The gappy row
    // leaves out attribute 1 and gives attribute 0 the value "N".
    for (size_t k = 0; k < names.size(); ++k) {
        asWritten += attribute(names[k], "v" + std::to_string(k));
        reversed = attribute(names[k], "r" + std::to_string(k)) + reversed;
        if (k != 1) gappy += attribute(names[k], k == 0 ? "N" : "g");
    }
    // The first attribute is repeated with the value "second", which the reader must ignore. For
    // certificates the gappy row is: Enable="N" Mnemonic="g" Enable="second".
    gappy += attribute(names.front(), "second");
    return "<row" + asWritten + "/><row" + reversed + "/><row" + gappy + "/><row/><row Unknown=\"1\"/>";
}

// Checks that a read starts from reset state. Every cell of the used table is overwritten and
// Do_Copy is set, yet after the same read each cell must equal the fresh table's and Do_Copy must
// be cleared.
TEST(TableFile, AReadLeavesTheSameCellsWhateverTheTableHeldBefore) {
    for (const TableSchema& schema :
         {Iec61850_Variables_Schema(), TLS_Known_Cert_Schema(), test::Two_Grid_Schema(), Shared_Attribute_Schema()}) {
        TableData fresh(schema);
        std::string xml = "<R>";
        for (const GridData& grid : fresh.grids) {
            const std::string& section = grid.Schema().section;
            // Sectioned schemas put each grid's rows inside an element named after that grid's
            // section.
            xml += section.empty() ? Rows_In_Every_Shape(grid)
                                   : "<" + section + ">" + Rows_In_Every_Shape(grid) + "</" + section + ">";
        }
        xml += "</R>";
        Read_Table_Text(fresh, xml, "file");

        TableData used(schema);
        for (GridData& grid : used.grids) {
            for (int row = 1; row <= grid.Data_Rows(); ++row)
                for (int col = 0; col < grid.Column_Count(); ++col) grid.At(row, col) = Cell{"held before", true, 5};
            grid.Do_Copy = true;
        }
        Read_Table_Text(used, xml, "file");
        for (size_t g = 0; g < fresh.grids.size(); ++g) {
            EXPECT_FALSE(used.Grid(g).Do_Copy);
            for (int row = 1; row <= fresh.Grid(g).Data_Rows(); ++row)
                for (int col = 0; col < fresh.Grid(g).Column_Count(); ++col)
                    EXPECT_EQ(used.Grid(g).At(row, col), fresh.Grid(g).At(row, col))
                        << schema.root << " grid " << g << " row " << row << " col " << col;
        }
    }
}

// For the text-kind Enable of the variables table, an absent attribute gives "Y" but an empty one
// stays empty. For the certificates check box, both cases tick.
TEST(TableFile, AbsentAndEmptyEnableByKindOfCheckBox) {
    const std::string xml = "<R><row Name=\"a\" Certificate=\"a\"/><row Enable=\"\" Name=\"b\" Certificate=\"b\"/></R>";
    TableData variables = Variables();
    Read_Table_Text(variables, xml, "file");
    EXPECT_EQ(variables.Grid(0).Text(1, kIecEnable), "Y");
    EXPECT_EQ(variables.Grid(0).Text(2, kIecEnable), "");

    TableData certificates = Certificates();
    Read_Table_Text(certificates, xml, "file");
    EXPECT_TRUE(certificates.Grid(0).Checked(1, kCertEnable));
    EXPECT_TRUE(certificates.Grid(0).Checked(2, kCertEnable));
}

// Only the exact text "N" unticks the box. Case, a leading blank, a longer word or empty text all
// leave it ticked.
TEST(TableFile, CertificateEnableUntickedOnlyForExactlyN) {
    const std::vector<std::pair<std::string, bool>> cases{{"N", false}, {"n", true},  {"No", true},
                                                          {"", true},   {" N", true}, {"Y", true}};
    for (const auto& [value, ticked] : cases) {
        TableData table = Certificates();
        Read_Table_Text(table, "<R><row Enable=\"" + value + "\" Certificate=\"c\"/></R>", "file");
        EXPECT_EQ(table.Grid(0).Checked(1, kCertEnable), ticked) << '"' << value << '"';
    }
}

// Only the one row found in the file changes. Its absent attributes take their defaults, and rows
// 2 to 50 keep their reset texts.
TEST(TableFile, FewerRowsThanTheGridLeaveTheResetDefaults) {
    TableData table = Variables();
    Read_Table_Text(table, "<R><row Name=\"a\"/></R>", "file");
    const GridData& grid = table.Grid(0);
    // The loaded row takes the absent defaults; the rows below stay as reset.
    EXPECT_EQ(grid.Text(1, kIecReadOnly), "N");
    EXPECT_EQ(grid.Text(1, kIecType), "");
    EXPECT_EQ(Row_Texts(grid, 2), std::vector<std::string>({"Y", "", "", "", "", "", "", "", "", "", "", ""}));
}

// Odd rows are ticked and even rows are not, so both Enable states go through the round trip.
TEST(TableFile, FiftyRowsRoundTripAndRowsBeyondTheGridAreIgnored) {
    TableData table = Variables();
    for (int row = 1; row <= 50; ++row)
        Fill_Row(table.Grid(0), row,
                 {row % 2 ? "Y" : "N", "v" + std::to_string(row), "Int", "2", "Y", std::to_string(row * 2), "", "None",
                  "None", "N", "N", "m"});
    const std::string xml = Table_To_Xml(table);
    TableData back = Variables();
    Read_Table_Text(back, xml, "file");
    for (int row = 1; row <= 50; ++row) EXPECT_EQ(Row_Texts(back.Grid(0), row), Row_Texts(table.Grid(0), row));

    std::string longer = xml;
    // A 51st row element goes in before the closing root tag. The grid keeps 50 rows and row 50 is
    // unchanged.
    longer.insert(longer.find("</IEC61850_Variables>"), "<row Name=\"extra\"/>");
    Read_Table_Text(back, longer, "file");
    EXPECT_EQ(back.Grid(0).Data_Rows(), 50);
    EXPECT_EQ(back.Grid(0).Text(50, kIecName), "v50");
}

// The value holds CR LF, a tab, all five XML special characters and leading blanks. All must come
// back byte for byte, so the writer escapes whatever attribute reading would otherwise normalize.
TEST(TableFile, CertificateOfSeveralLinesWithLeadingBlanksRoundTripsExactly) {
    const std::string certificate = "  -----BEGIN CERTIFICATE-----\r\nMIIB\tx<&\"'>\n  -----END CERTIFICATE-----\n";
    TableData table = Certificates();
    Fill_Row(table.Grid(0), 1, {"Y", certificate, " desc "});
    const TableData back = Reread(table);
    EXPECT_EQ(back.Grid(0).Text(1, kCertCertificate), certificate);
    EXPECT_EQ(back.Grid(0).Text(1, kCertMnemonic), " desc ");
}

// Certificate is the key column. Row 2 holds only a mnemonic, so its key is blank and row 3 is not
// saved.
TEST(TableFile, MnemonicWithoutCertificateEndsTheSavedList) {
    TableData table = Certificates();
    Fill_Row(table.Grid(0), 1, {"Y", "A", ""});
    Fill_Row(table.Grid(0), 2, {"Y", "", "only a mnemonic"});
    Fill_Row(table.Grid(0), 3, {"Y", "C", ""});
    EXPECT_EQ(Table_To_Xml(table),
              "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"A\" Mnemonic=\"\"/></TLS_Server_Known_Cert>"
              "<!--SW_VERSION = 1.000-->");
}

// A declaration and a DOCTYPE before the first element are passed over.
TEST(TableFile, FirstElementIsTheRootAndEveryChildElementTakesARow) {
    TableData table = Variables();
    Read_Table_Text(table,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE x><IEC61850_Variables>"
                    "<row Name=\"a\"/></IEC61850_Variables>",
                    "f");
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "a");
    // Comments, instructions and text among the rows take no row.
    Read_Table_Text(table, "<R>\n <row Name=\"a\"/><!--note--><?pi?>x<row Name=\"b\"/></R>", "f");
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "a");
    EXPECT_EQ(table.Grid(0).Text(2, kIecName), "b");
    EXPECT_EQ(table.Grid(0).Saved_Row_Count(), 2);
}

// The declared encoding is honoured: the Latin-1 bytes are stored as the UTF-8 letters that the
// expectations show.
TEST(TableFile, Latin1FileWithItsDeclarationReadsItsLetters) {
    TableData table = Variables();
    Read_Table_Text(
        table, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><row Name=\"\xC4\" Mnemonic=\"m\xFC\"/></R>", "f");
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "\u00C4");
    EXPECT_EQ(table.Grid(0).Text(1, kIecMnemonic), "m\u00FC");
}

// A missing file is not an error. The table is reset, so the row filled before is cleared.
TEST(TableFile, MissingFileGivesTheResetTable) {
    test::TempDir dir;
    TableData table = Variables();
    Fill_Row(table.Grid(0), 1, kVariable);
    Read_Table(table, dir / "IEC61850_Variables.xml");
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "");
}

// The kept text is exactly the file as written, which equals Table_To_Xml. Reading it again gives
// the same cells as reading the file.
TEST(TableFile, TheKeptTextOfAReadReadsTheSameTableAgain) {
    test::TempDir dir;
    const auto file = dir / "IEC61850_Variables.xml";
    TableData table = Variables();
    EXPECT_EQ(Read_Table_Keeping_Text(table, file), std::nullopt);  // no file: nothing to keep
    Fill_Row(table.Grid(0), 1, kVariable);
    Write_Table(table, file);
    TableData read = Variables();
    const std::optional<std::string> text = Read_Table_Keeping_Text(read, file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, Table_To_Xml(table));
    EXPECT_TRUE(read.Grid(0).Same_Cells(table.Grid(0)));
    TableData again = Variables();
    Read_Table_Text(again, *text, "kept");
    EXPECT_TRUE(again.Grid(0).Same_Cells(table.Grid(0)));
}

// The row element is never closed. The UserError names the file and the parser's line. The table
// is still left reset, with Do_Copy cleared.
TEST(TableFile, IllFormedFileThrowsTheParserReasonAndLeavesTheTableReset) {
    test::TempDir dir;
    test::Write_File(dir / "IEC61850_Variables.xml", "<IEC61850_Variables><row Name=\"a\"></IEC61850_Variables>");
    TableData table = Variables();
    Fill_Row(table.Grid(0), 1, kVariable);
    table.Grid(0).Do_Copy = true;
    try {
        Read_Table(table, dir / "IEC61850_Variables.xml");
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find("IEC61850_Variables.xml"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("line 1"), std::string::npos);
    }
    EXPECT_EQ(table.Grid(0).Text(1, kIecName), "");
    EXPECT_FALSE(table.Grid(0).Do_Copy);
}

// The folder name has a non-ASCII letter, and Path_From_Utf8 builds its native path. The error
// text must carry the name in UTF-8.
TEST(TableFile, AFileInAFolderNamedBeyondAsciiIsNamedInUtf8) {
    test::TempDir dir;
    const std::string folderName = "Umspannwerk S\u00FCd";
    const std::filesystem::path folder = dir.path() / Path_From_Utf8(folderName);
    std::filesystem::create_directory(folder);
    test::Write_File(folder / "IEC61850_Variables.xml", "<IEC61850_Variables><row Name=\"a\"></IEC61850_Variables>");
    TableData table = Variables();
    try {
        Read_Table(table, folder / "IEC61850_Variables.xml");
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find(folderName), std::string::npos) << error.what();
    }
}

// With the write limit at 10, Write_Table throws and the file keeps its earlier text. The limit is
// set back to -1 before the next write.
TEST(TableFile, WriteReplacesTheFileAndAFailureLeavesTheOldOne) {
    test::TempDir dir;
    const auto file = dir / "TLS_Known_Cert.xml";
    TableData table = Certificates();
    Fill_Row(table.Grid(0), 1, {"Y", "first", ""});
    Write_Table(table, file);
    const std::string saved = test::Read_File(file);
    EXPECT_EQ(saved, Table_To_Xml(table));

    Fill_Row(table.Grid(0), 1, {"Y", "second", ""});
    Set_Write_Limit_For_Tests(10);
    EXPECT_THROW(Write_Table(table, file), UserError);
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(test::Read_File(file), saved);

    try {
        // A missing folder gives a message holding "Cannot write" and the system's reason.
        Write_Table(table, dir / "gone" / "TLS_Known_Cert.xml");
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot write"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos);
    }
}

// Even the row number cell, overwritten with "x", is restored to "1" by the read.
TEST(TableFile, AReadReplacesWhatTheTableHeldBefore) {
    TableData table = Variables();
    GridData& grid = table.Grid(0);
    for (int row = 1; row <= 3; ++row) Fill_Row(grid, row, kVariable);
    grid.Set_Text(1, 0, "x");
    grid.Do_Copy = true;
    Read_Table_Text(table, "<R><row Name=\"a\"/></R>", "file");
    // Row 1 holds the file's row over reset cells (its number too), absent attributes giving their
    // defaults; the rows below are reset.
    EXPECT_EQ(grid.Text(1, 0), "1");
    EXPECT_EQ(Row_Texts(grid, 1), std::vector<std::string>({"Y", "a", "", "", "N", "", "", "", "", "N", "N", ""}));
    for (int row = 2; row <= 3; ++row)
        EXPECT_EQ(Row_Texts(grid, row), std::vector<std::string>({"Y", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(grid.Do_Copy);
}

// Column 3 has no attribute and is not written. The choice in column 2 is stored as an index:
// "beta" is written as Index_Topic="1", and a read of "2" gives "gamma" with choiceIndex 2. Grid 1
// keeps the blanks of its key "  ", so that row is saved.
TEST(TableFile, SectionsAreWrittenInGridOrderAndFoundByName) {
    TableData table(test::Two_Grid_Schema());
    Fill_Row(table.Grid(0), 1, {"Y", "7", "beta", "not stored", "Y", "m"});
    Fill_Row(table.Grid(1), 1, {"  ", "hidden but stored"});
    const std::string xml = Table_To_Xml(table);
    EXPECT_EQ(xml,
              "<Two_Grids><In_Read><row Enable=\"Y\" Slave_ID=\"7\" Index_Topic=\"1\" Swap=\"Y\" Mnemonic=\"m\"/>"
              "</In_Read><In_Write><row ID=\"  \" Mnemonic=\"hidden but stored\"/></In_Write></Two_Grids>"
              "<!--SW_VERSION = 1.006-->");

    // Sections in the other order load the same; a missing section leaves its grid reset.
    TableData back(test::Two_Grid_Schema());
    Read_Table_Text(back,
                    "<X><In_Write><row ID=\"  \" Mnemonic=\"w\"/></In_Write>"
                    "<In_Read><row Slave_ID=\"7\" Index_Topic=\"2\"/></In_Read></X>",
                    "file");
    // Absent attributes give Enable "Y", the unstored column empty text, and Swap "N".
    EXPECT_EQ(Row_Texts(back.Grid(0), 1), std::vector<std::string>({"Y", "7", "gamma", "", "N", ""}));
    EXPECT_EQ(back.Grid(0).At(1, 3).choiceIndex, 2);
    EXPECT_EQ(Row_Texts(back.Grid(1), 1), std::vector<std::string>({"  ", "w"}));

    // There is no In_Read section, so grid 0 stays reset after this read.
    Read_Table_Text(back, "<X><In_Write><row ID=\"1\"/></In_Write></X>", "file");
    EXPECT_EQ(back.Grid(0).Text(1, 2), "");
    EXPECT_EQ(back.Grid(1).Text(1, 1), "1");
}

// The text is written directly; it must be byte for byte what the XML library writes for the same document:
// every character that needs escaping, control characters, bytes that are not UTF-8, a NUL ending a value.
std::string As_The_Library_Writes(const TableData& table) {
    // The version comment is added as a sibling after the root element, the position the expected
    // texts show.
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(table.schema->root.c_str());
    doc.append_child(pugi::node_comment).set_value(("SW_VERSION = " + table.schema->version).c_str());
    for (const GridData& grid : table.grids) {
        // With sections, each grid gets its own element under the root, even a grid with no saved
        // rows.
        pugi::xml_node parent = table.schema->Has_Sections() ? root.append_child(grid.Schema().section.c_str()) : root;
        for (int row = 1; row <= grid.Saved_Row_Count(); ++row) {
            pugi::xml_node element = parent.append_child("row");
            for (int col = 1; col < grid.Column_Count(); ++col)
                if (!grid.Column(col).attribute.empty())
                    element.append_attribute(grid.Column(col).attribute.c_str())
                        .set_value(Cell_Attribute_Value(grid, row, col).c_str());
        }
    }
    // Cell_Attribute_Value gives the same value the writer uses, so a difference can only come
    // from how the text is serialized.
    return Xml_To_String(doc);
}

TEST(TableFile, TextIsWhatTheXmlLibraryWritesForTheSameDocument) {
    std::string everyByte;
    // Every byte from 1 to 255, including control characters and bytes that are not valid UTF-8.
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    const std::vector<std::string> values{everyByte,
                                          "a\"b&c<d>e'f",
                                          "line\r\nnext\ttab",
                                          "",
                                          " ",
                                          std::string("before\0after", 12),
                                          "\xC3\xA4\xE2\x82\xAC",
                                          "&amp;"};
    std::vector<TableData> tables;
    tables.push_back(Variables());
    tables.push_back(Certificates());
    tables.push_back(TableData(test::Two_Grid_Schema()));
    tables.push_back(TableData(test::Two_Grid_Schema()));  // second grid empty
    for (size_t t = 0; t < tables.size(); ++t) {
        TableData& table = tables[t];
        // Table 3 fills only its first grid, so an empty second section is compared as well.
        for (size_t g = 0; g < (t == 3 ? 1 : table.grids.size()); ++g) {
            GridData& grid = table.Grid(g);
            for (int row = 1; row <= 3; ++row)
                for (int col = 1; col < grid.Column_Count(); ++col)
                    grid.Set_Text(row, col, "k" + values[(static_cast<size_t>(row * 7 + col)) % values.size()]);
        }
        EXPECT_EQ(Table_To_Xml(table), As_The_Library_Writes(table)) << t;
    }
}

// A row count set at run time survives the reset done by a read. Row 2000 still gets its number in
// column 0.
TEST(TableFile, RowCountCanChangeAtRunTime) {
    TableData table(test::Two_Grid_Schema());
    table.Grid(1).Set_Data_Rows(2000);
    Read_Table_Text(table, "<X><In_Write><row ID=\"a\"/></In_Write></X>", "file");
    EXPECT_EQ(table.Grid(1).Data_Rows(), 2000);
    EXPECT_EQ(table.Grid(1).Text(2000, 0), "2000");
    EXPECT_EQ(table.Grid(1).Text(1, 1), "a");
}

}  // namespace
}  // namespace cs
