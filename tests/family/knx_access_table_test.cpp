/*
 * Tests the KNX access table's row check, the texts its messages render to, its file reading and
 * writing, and row deletion. Each check case starts from three rows that pass every check, edits
 * cells of row 3 only, and compares the first failure the check reports with the expected message,
 * so the cases show both the order of the checks and the boundary values of each. The file tests
 * read XML text into the full schema and compare cell texts, defaults and the written XML.
 */
#include "family/knx_access_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/row_operations.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// A row that passes every check; each case changes a few cells of row 3.
const std::vector<std::string> kGoodRow{"Y", "1.1.20", "1/2/3", "Write", "Low", "2 Byte", "N", "N",
                                        "N", "Y",      "N",     "1000",  "100", "No",     "2", "pump"};

// Runs the table check on three copies of kGoodRow after applying the edits to row 3, so any
// message must come from row 3. Edits are applied in order, so a later edit of the same column
// wins.
std::optional<Message> Check(const Changes& changes) {
    TableSchema schema = KNX_Access_Schema();
    // The schema is a copy, so shrinking its grid here leaves the full schema, with 1024 rows, to
    // the other tests.
    schema.grids[0].dataRows = 3;  // small, so the many cases run fast
    TableData table(schema);
    for (int row = 1; row <= 3; ++row) Fill_Row(table.Grid(0), row, kGoodRow);
    for (const auto& [col, text] : changes) table.Grid(0).Set_Text(3, col, text);
    return KNX_Access_Check(table);
}

// Builds the message a failure on row 3 yields: the fixed outer text with the row as "3", the text
// of the failed check, and for range checks the upper bound as its value.
Message Row3_Error(int text) { return Message{3448, "3", text}; }
Message Row3_Error(int text, const char* value) { return Message{3448, "3", text, value}; }

// Each case is the set of edits to row 3 and the message expected from them, or none when the row
// still passes.
TEST(KnxAccess, ChecksInOrderWithTheirMessagesAndBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // The Position and Length cases trace the last byte as Position plus Length minus one. For
    // example, 1424 + 14 - 1 = 1437 passes, while 1425 + 14 - 1 = 1438 fails. A Length of 2 from
    // kGoodRow with Position 1437 gives 1438, which also fails. Blanks around a Format or an APCI
    // word are trimmed before matching.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        // Source: an individual address.
        {{{kKnxSourceAddress, "15.15.255"}}, std::nullopt},
        {{{kKnxSourceAddress, "65535"}}, std::nullopt},
        {{{kKnxSourceAddress, "16.1.1"}}, Row3_Error(3449)},
        {{{kKnxSourceAddress, "0.0.0"}}, Row3_Error(3449)},
        {{{kKnxSourceAddress, "1/2"}}, Row3_Error(3449)},
        // Destination: a group address.
        {{{kKnxDestinationAddress, "31/7/255"}}, std::nullopt},
        {{{kKnxDestinationAddress, "23.240"}}, std::nullopt},
        {{{kKnxDestinationAddress, "31/2047"}}, std::nullopt},
        {{{kKnxDestinationAddress, "32/0"}}, Row3_Error(3450)},
        {{{kKnxDestinationAddress, "0/0/0"}}, Row3_Error(3450)},
        {{{kKnxDestinationAddress, ""}}, Row3_Error(3450)},
        // APCI: a word or a code.
        {{{kKnxApci, " read "}}, std::nullopt},
        {{{kKnxApci, "0"}}, std::nullopt},
        {{{kKnxApci, "1023"}}, std::nullopt},
        {{{kKnxApci, "1024"}}, Row3_Error(3451)},
        {{{kKnxApci, "Response"}}, Row3_Error(3451)},
        {{{kKnxPriority, "System"}}, std::nullopt},
        {{{kKnxPriority, "High"}}, Row3_Error(3452)},
        {{{kKnxPriority, ""}}, Row3_Error(3452)},
        {{{kKnxFormat, "14 Byte"}, {kKnxLength, "14"}}, std::nullopt},
        {{{kKnxFormat, "5 Byte"}}, Row3_Error(3453)},
        {{{kKnxPollTime, "1"}}, std::nullopt},
        {{{kKnxPollTime, "100000000"}}, std::nullopt},
        {{{kKnxPollTime, "0"}}, Row3_Error(3454)},
        {{{kKnxPollTime, "100000001"}}, Row3_Error(3454)},
        {{{kKnxPosition, "-1"}}, Row3_Error(3455, "1437")},
        {{{kKnxPosition, "1438"}}, Row3_Error(3455, "1437")},
        {{{kKnxBitMode, "7"}}, std::nullopt},
        {{{kKnxBitMode, "8"}}, Row3_Error(3456)},
        {{{kKnxBitMode, ""}}, Row3_Error(3456)},
        {{{kKnxFormat, "14 Byte"}, {kKnxLength, "14"}}, std::nullopt},
        {{{kKnxLength, "0"}}, Row3_Error(3457)},
        {{{kKnxLength, "15"}}, Row3_Error(3457)},
        // Position plus Length within the array: the last byte is 1437 at most.
        {{{kKnxFormat, "14 Byte"}, {kKnxPosition, "1424"}, {kKnxLength, "14"}}, std::nullopt},
        {{{kKnxFormat, "14 Byte"}, {kKnxPosition, "1425"}, {kKnxLength, "14"}}, Row3_Error(3458, "1437")},
        {{{kKnxFormat, "1 Byte"}, {kKnxPosition, "1437"}, {kKnxLength, "1"}}, std::nullopt},
        {{{kKnxPosition, "1437"}}, Row3_Error(3458, "1437")},
        // The Length is the bytes the Format takes: one for the bit formats.
        {{{kKnxFormat, "1 Bit"}, {kKnxLength, "1"}}, std::nullopt},
        {{{kKnxFormat, "4 Bit"}, {kKnxLength, "1"}}, std::nullopt},
        {{{kKnxFormat, " 3 Byte "}, {kKnxLength, "3"}}, std::nullopt},
        {{{kKnxFormat, "1 Bit"}, {kKnxLength, "14"}}, Row3_Error(3459, "1")},
        {{{kKnxFormat, "1 Byte"}, {kKnxLength, "2"}}, Row3_Error(3459, "1")},
        {{{kKnxFormat, "10 Byte"}, {kKnxLength, "8"}}, Row3_Error(3459, "10")},
        {{{kKnxLength, "4"}}, Row3_Error(3459, "2")},
        {{{kKnxSourceAddress, "16.1.1"}, {kKnxLength, "0"}}, Row3_Error(3449)},  // only the first failure
        // Only an Enable of exactly "Y" (trimmed) is checked.
        {{{kKnxEnable, "N"}, {kKnxLength, "0"}}, std::nullopt},
        {{{kKnxEnable, ""}, {kKnxLength, "0"}}, std::nullopt},
        {{{kKnxEnable, " Y "}, {kKnxLength, "0"}}, Row3_Error(3457)},
    };
    // The trace prints the edits, so a failing case can be told apart from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.changes), c.expected);
    }
}

// Rendering fills the loaded default texts with the row and the bound, so these strings also pin
// down the wording of the default text table.
TEST(KnxAccess, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    // The dereference assumes the check failed. A passing row here would read an empty optional
    // instead of failing cleanly.
    EXPECT_EQ(Check({{kKnxLength, "15"}})->Render(texts), "Error row 3!! Length must be between 1 and 14");
    EXPECT_EQ(Check({{kKnxPosition, "1438"}})->Render(texts), "Error row 3!! Position must be between 0 and 1437");
    EXPECT_EQ(Check({{kKnxFormat, "1 Bit"}, {kKnxLength, "14"}})->Render(texts),
              "Error row 3!! Length must match the Format (1 for the Bit Formats and 1 Byte, else the number of "
              "Bytes): for this Format it must be 1");
}

// A file with one enabled row and one disabled row. Blanks inside attribute values and the
// trailing version comment must survive the round trip unchanged.
const std::string kFile =
    "<BACnet_to_KNX><KNX_in_Write>"
    "<row Enable=\"Y\" Source_Address=\" 1.1.20 \" Destination_Address=\"1/2/3\" APCI=\"Write\" Priority=\"Low\" "
    "Format=\"2 Byte\" Extended=\"N\" ReTest=\"Y\" On_Command=\"N\" On_Change=\"Y\" On_Timer=\"N\" Poll_Time=\"1000\" "
    "Position=\"100\" Bit_Mode=\"No\" Length=\"2\" Mnemonic=\"pump \"/>"
    "<row Enable=\"N\" Source_Address=\"1.1.21\" Destination_Address=\"23.240\" APCI=\"7\" Priority=\"System\" "
    "Format=\"1 Bit\" Extended=\"\" ReTest=\"N\" On_Command=\"Y\" On_Change=\"N\" On_Timer=\"Y\" Poll_Time=\"\" "
    "Position=\"0\" Bit_Mode=\"3\" Length=\"1\" Mnemonic=\"\"/>"
    "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.000-->";

// Reading keeps cell texts untrimmed and counts two saved rows. Writing the table back must
// reproduce the input exactly, including attribute order and the version comment.
TEST(KnxAccess, FileRoundTripsByteForByte) {
    TableData table(KNX_Access_Schema());
    Read_Table_Text(table, kFile, "KNX_SetAccess.xml");
    EXPECT_EQ(table.Grid(0).Text(1, kKnxSourceAddress), " 1.1.20 ");
    EXPECT_EQ(table.Grid(0).Text(2, kKnxBitMode), "3");
    EXPECT_EQ(table.Grid(0).Saved_Row_Count(), 2);
    EXPECT_EQ(Table_To_Xml(table), kFile);
}

// A row holding only Source_Address gets each column's default for the other attributes: "Y" for
// Enable, "N" for the flags, and an empty Priority. The read leaves the grid at the schema's full
// row count.
TEST(KnxAccess, AbsentAttributesTakeTheirDefaults) {
    TableData table(KNX_Access_Schema());
    Read_Table_Text(table, "<X><KNX_in_Write><row Source_Address=\"1.1.1\"/></KNX_in_Write></X>", "KNX_SetAccess.xml");
    EXPECT_EQ(table.Grid(0).Text(1, kKnxEnable), "Y");
    EXPECT_EQ(table.Grid(0).Text(1, kKnxExtended), "N");
    EXPECT_EQ(table.Grid(0).Text(1, kKnxOnTimer), "N");
    EXPECT_EQ(table.Grid(0).Text(1, kKnxPriority), "");
    EXPECT_EQ(table.Grid(0).Data_Rows(), 1024);
}

// After row 1 is deleted, row 2's shown cells move up into row 1. The hidden Mnemonic cell keeps
// row 1's old text because deletion skips hidden columns.
TEST(KnxAccess, DeleteShiftsTheShownColumnsOnly) {
    TableData table(KNX_Access_Schema());
    GridData& grid = table.Grid(0);
    Fill_Row(grid, 1, kGoodRow);
    Fill_Row(grid, 2, {"N", "1.1.30", "4/5/6"});
    grid.Set_Hidden(kKnxMnemonic, true);
    Delete_Row(grid, 1);
    EXPECT_EQ(grid.Text(1, kKnxSourceAddress), "1.1.30");
    EXPECT_EQ(grid.Text(1, kKnxEnable), "N");
    EXPECT_EQ(grid.Text(1, kKnxMnemonic), "pump");  // hidden: stays where it was
}

}  // namespace
}  // namespace cs
