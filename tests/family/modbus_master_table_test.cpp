/*
 * Tests the Modbus master table's check over its read grid and write grid, its message texts, the
 * mapping between topics and their indices, file reading and writing, and the column schema.
 * Filled_Table fills both grids with rows that pass every check. Check edits row 3 of one grid, so
 * the first failure found names row 3, and the expected messages show both the order of the checks
 * and their bounds. The read grid is checked before the write grid, and only rows whose Enable is
 * "Y" after trimming are checked.
 */
#include "family/modbus_master_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// Rows that pass every check; each case changes a few cells of row 3 of one grid.
const std::vector<std::string> kGoodRead{"Y", "1",   "Holding Register", "0", "10", "1000", "3", "100", "", "N", "N",
                                         "",  "pump"};
// Unlike the read row, the write row carries OnChange and OnCMD flags, so its columns are laid out
// differently.
const std::vector<std::string> kGoodWrite{
    "Y", "2", "Holding Register", "100", "10", "500", "Y", "N", "0", "200", "", "N", "N", "valve"};

// Both grids get the same number of passing rows, so a failure in either one shows up at a chosen
// row.
TableData Filled_Table(int rows = 3) {
    TableData table(Modbus_Master_Schema());
    for (int row = 1; row <= rows; ++row) {
        Fill_Row(table.Grid(0), row, kGoodRead);
        Fill_Row(table.Grid(1), row, kGoodWrite);
    }
    return table;
}

// Edits apply to row 3 of the grid given by index (0 for read, 1 for write). The other grid stays
// passing, so any message comes from the edited row.
std::optional<Message> Check(size_t grid, const Changes& changes) {
    TableData table = Filled_Table();
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(3, col, text);
    return Modbus_Master_Check(table);
}

// The message a failure on row 3 yields: the fixed outer text with row "3", the failed check's
// text and, for range checks, the bound.
Message Row3_Error(int text) { return Message{1268, "3", text}; }
Message Row3_Error(int text, const char* value) { return Message{1268, "3", text, value}; }

// The upper bound on NPoint depends on the Type. Register types allow 125 points and the two
// status types allow 2000 bits, as "Input Status" shows. Words are matched case-insensitively
// after trimming. Register end addresses trace as Address + NPoint - 1, so 65526 + 10 - 1 = 65535
// passes, and for coils 63536 + 2000 - 1 = 65535 passes. Register data ends at Position + 2 ×
// NPoint - 1, so 1430 + 8 - 1 = 1437 passes. Bit data ends at Position + (NPoint + Start Bit - 1)
// / 8, so 1437 + (2 + 7 - 1) / 8 = 1438 fails.
TEST(ModbusMaster, ReadChecksInOrderWithTheirMessages) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kMbrSlaveId, "0"}}, Row3_Error(1269)},
        {{{kMbrSlaveId, "248"}}, Row3_Error(1269)},
        {{{kMbrSlaveId, "x1"}}, Row3_Error(1269)},
        {{{kMbrSlaveId, "247"}}, std::nullopt},
        {{{kMbrType, " "}}, Row3_Error(1270)},
        {{{kMbrType, "Unknown"}}, std::nullopt},  // any other type counts as registers
        {{{kMbrAddress, "-1"}}, Row3_Error(1271)},
        {{{kMbrAddress, "65536"}}, Row3_Error(1271)},
        {{{kMbrAddress, "65535"}, {kMbrNPoint, "1"}}, std::nullopt},
        // The points from Address on stay within the 16-bit address space.
        {{{kMbrAddress, "65535"}}, Row3_Error(1294)},
        {{{kMbrAddress, "65526"}}, std::nullopt},  // 65526 + 10 - 1 = 65535
        {{{kMbrAddress, "65527"}}, Row3_Error(1294)},
        {{{kMbrType, "Coil Status"}, {kMbrBit, "0"}, {kMbrAddress, "63536"}, {kMbrNPoint, "2000"}}, std::nullopt},
        {{{kMbrType, "Coil Status"}, {kMbrBit, "0"}, {kMbrAddress, "63537"}, {kMbrNPoint, "2000"}}, Row3_Error(1294)},
        {{{kMbrNPoint, "0"}}, Row3_Error(1272, "125")},
        {{{kMbrNPoint, "125"}}, std::nullopt},
        {{{kMbrNPoint, "126"}}, Row3_Error(1272, "125")},
        {{{kMbrNPoint, "2000"}}, Row3_Error(1272, "125")},
        {{{kMbrType, "Coil Status"}, {kMbrBit, "0"}, {kMbrNPoint, "2000"}}, std::nullopt},
        {{{kMbrType, " input status "}, {kMbrBit, "0"}, {kMbrNPoint, "2000"}}, std::nullopt},  // bit kind
        {{{kMbrType, "Input Status"}, {kMbrBit, "0"}, {kMbrNPoint, "2001"}}, Row3_Error(1272, "2000")},
        {{{kMbrPollTime, "0"}}, Row3_Error(1289)},
        {{{kMbrPollTime, "1"}}, std::nullopt},
        {{{kMbrPollTime, "100000000"}}, std::nullopt},
        {{{kMbrPollTime, "100000001"}}, Row3_Error(1289)},
        {{{kMbrMaxError, "0"}}, std::nullopt},
        {{{kMbrMaxError, "-1"}}, Row3_Error(1274)},
        {{{kMbrMaxError, "100000001"}}, Row3_Error(1274)},
        {{{kMbrPosition, ""}}, Row3_Error(1275, "1437")},
        {{{kMbrPosition, "1438"}}, Row3_Error(1275, "1437")},
        // Last byte of registers: Position + 2 x NPoint - 1.
        {{{kMbrPosition, "1430"}, {kMbrNPoint, "4"}}, std::nullopt},      // 1437
        {{{kMbrPosition, "1430"}, {kMbrNPoint, "5"}}, Row3_Error(1277)},  // 1439
        // Last byte of bits: Position + (NPoint + Start Bit - 1) / 8.
        {{{kMbrType, "Coil Status"}, {kMbrPosition, "1437"}, {kMbrBit, "7"}, {kMbrNPoint, "1"}}, std::nullopt},
        {{{kMbrType, "Coil Status"}, {kMbrPosition, "1437"}, {kMbrBit, "7"}, {kMbrNPoint, "2"}}, Row3_Error(1277)},
        {{{kMbrType, "Coil Status"}, {kMbrPosition, "1437"}, {kMbrBit, ""}}, Row3_Error(1276)},
        {{{kMbrType, "Coil Status"}, {kMbrPosition, "1437"}, {kMbrBit, "x"}, {kMbrNPoint, "8"}}, std::nullopt},
        {{{kMbrSlaveId, "0"}, {kMbrAddress, "-1"}}, Row3_Error(1269)},  // only the first failure
        // Only an Enable of exactly "Y" (trimmed) is checked.
        {{{kMbrEnable, "N"}, {kMbrSlaveId, "0"}}, std::nullopt},
        {{{kMbrEnable, "y"}, {kMbrSlaveId, "0"}}, std::nullopt},
        {{{kMbrEnable, " Y "}, {kMbrSlaveId, "0"}}, Row3_Error(1269)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(0, c.changes), c.expected);
    }
}

// Writing allows 123 registers or 1968 coils, so 65413 + 123 - 1 = 65535 is the last address that
// passes. A Poll Time of 0 is allowed here, while the read grid refuses it. Only Coil Status uses
// the bit bounds and needs a start bit.
TEST(ModbusMaster, WriteChecksInOrderWithTheirMessages) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    const std::vector<Case> cases{
        {{{kMbwSlaveId, "0"}}, Row3_Error(1279)},
        {{{kMbwType, ""}}, Row3_Error(1280)},
        {{{kMbwAddress, "65536"}}, Row3_Error(1281)},
        {{{kMbwNPoint, "123"}}, std::nullopt},
        {{{kMbwAddress, "65413"}, {kMbwNPoint, "123"}}, std::nullopt},
        {{{kMbwAddress, "65414"}, {kMbwNPoint, "123"}}, Row3_Error(1295)},
        {{{kMbwNPoint, "124"}}, Row3_Error(1282, "123")},
        {{{kMbwType, "Coil Status"}, {kMbwBit, "0"}, {kMbwNPoint, "1968"}}, std::nullopt},
        {{{kMbwType, "Coil Status"}, {kMbwBit, "0"}, {kMbwNPoint, "1969"}}, Row3_Error(1282, "1968")},
        // Only coils are bits when writing: an input status counts as registers.
        {{{kMbwType, "Input Status"}, {kMbwNPoint, "124"}}, Row3_Error(1282, "123")},
        {{{kMbwPollTime, "0"}}, std::nullopt},
        {{{kMbwPollTime, "-1"}}, Row3_Error(1283)},
        {{{kMbwPollTime, "100000001"}}, Row3_Error(1283)},
        {{{kMbwMaxError, "x"}}, Row3_Error(1284)},
        {{{kMbwPosition, "1438"}}, Row3_Error(1285, "1437")},
        {{{kMbwType, "Coil Status"}, {kMbwBit, " "}}, Row3_Error(1286)},
        {{{kMbwPosition, "1430"}, {kMbwNPoint, "4"}}, std::nullopt},
        {{{kMbwPosition, "1430"}, {kMbwNPoint, "5"}}, Row3_Error(1287)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(1, c.changes), c.expected);
    }
}

// The read row is disabled, so its invalid slave id is skipped and the write grid's Position fails
// first. With both rows enabled, the read grid's failure is reported rather than the write grid's.
TEST(ModbusMaster, EachGridIsCheckedByItsOwnEnable) {
    TableData table = Filled_Table(1);
    table.Grid(0).Set_Text(1, kMbrEnable, "N");
    table.Grid(0).Set_Text(1, kMbrSlaveId, "999");
    table.Grid(1).Set_Text(1, kMbwPosition, "2000");
    EXPECT_EQ(Modbus_Master_Check(table), (Message{1268, "1", 1285, "1437"}));
    table.Grid(1).Set_Text(1, kMbwEnable, "N");
    EXPECT_EQ(Modbus_Master_Check(table), std::nullopt);
    table.Grid(0).Set_Text(1, kMbrEnable, "Y");
    table.Grid(1).Set_Text(1, kMbwEnable, "Y");
    EXPECT_EQ(Modbus_Master_Check(table), (Message{1268, "1", 1269}));  // read grid first
}

// A hidden read Position is not checked at all. Showing the Topic column makes an empty topic a
// failure, and giving the row a topic text clears it.
TEST(ModbusMaster, PositionAndTopicAreCheckedOnlyWhileShown) {
    TableData table = Filled_Table(1);
    table.Grid(0).Set_Text(1, kMbrPosition, "x");
    table.Grid(0).Set_Hidden(kMbrPosition, true);
    EXPECT_EQ(Modbus_Master_Check(table), std::nullopt);
    table.Grid(0).Set_Hidden(kMbrTopic, false);
    EXPECT_EQ(Modbus_Master_Check(table), (Message{1268, "1", 1278}));
    table.Grid(0).Set_Text(1, kMbrTopic, "plant/pump");
    EXPECT_EQ(Modbus_Master_Check(table), std::nullopt);
    // The write grid's Position is always checked.
    table.Grid(1).Set_Hidden(kMbwPosition, true);
    table.Grid(1).Set_Text(1, kMbwPosition, "x");
    EXPECT_EQ(Modbus_Master_Check(table), (Message{1268, "1", 1285, "1437"}));
}

// Row 3 holds an invalid slave id and an empty Type, yet no message is expected while row 2's
// slave id is only blanks.
TEST(ModbusMaster, RowsBelowABlankSlaveIdAreNotChecked) {
    TableData table = Filled_Table(1);
    Fill_Row(table.Grid(0), 3, {"Y", "0", ""});
    table.Grid(0).Set_Text(2, kMbrSlaveId, "  ");
    EXPECT_EQ(Modbus_Master_Check(table), std::nullopt);
}

// The rendered texts carry the grid's name in brackets and the bound of the failed check.
TEST(ModbusMaster, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check(0, {{kMbrNPoint, "126"}})->Render(texts),
              "Error row 3!! [Modbus Read] NPoint must be between 1 and 125");
    EXPECT_EQ(Check(1, {{kMbwPosition, "1438"}})->Render(texts),
              "Error row 3!! [Modbus Write] Position must be between 0 and 1437");
}

// Get_Index_From_Topic keeps the remembered index while that entry still equals the topic.
// Otherwise it returns the first equal entry, or -1 when none matches. Get_Topic_From_Index
// returns an empty text for any index outside the list.
TEST(ModbusMaster, TopicMapping) {
    const std::vector<std::string> topics{"a", "b", "a"};
    EXPECT_EQ(Get_Index_From_Topic(topics, "a", 2), 2);  // the remembered entry still names it
    EXPECT_EQ(Get_Index_From_Topic(topics, "a", 1), 0);  // it does not: the first equal entry
    EXPECT_EQ(Get_Index_From_Topic(topics, "b", -1), 1);
    EXPECT_EQ(Get_Index_From_Topic(topics, "b", 7), 1);
    EXPECT_EQ(Get_Index_From_Topic(topics, "c", 0), -1);
    EXPECT_EQ(Get_Index_From_Topic({}, "", -1), -1);
    EXPECT_EQ(Get_Topic_From_Index(topics, 1), "b");
    EXPECT_EQ(Get_Topic_From_Index(topics, 3), "");
    EXPECT_EQ(Get_Topic_From_Index(topics, -1), "");
}

// A file with two read rows and one write row. The blanks in " 1 " and "pump " must be kept, and
// the read rows' Index_Topic of -1 means no topic.
const std::string kFile =
    "<EtherNetIP_to_Modbus>"
    "<Modbus_Read>"
    "<row Enable=\"Y\" Slave_ID=\" 1 \" Type=\"Holding Register\" Address=\"0\" NPoint=\"10\" PollTime=\"1000\" "
    "MaxError=\"3\" Position=\"100\" Bit=\"\" Swap=\"Y\" SwapWord=\"N\" Index_Topic=\"-1\" Mnemonic=\"pump \"/>"
    "<row Enable=\"N\" Slave_ID=\"2\" Type=\"Coil Status\" Address=\"5\" NPoint=\"16\" PollTime=\"0\" "
    "MaxError=\"\" Position=\"7\" Bit=\"3\" Swap=\"N\" SwapWord=\"Y\" Index_Topic=\"-1\" Mnemonic=\"\"/>"
    "</Modbus_Read>"
    "<Modbus_Write>"
    "<row Enable=\"Y\" Slave_ID=\"3\" Type=\"Coil Status\" Address=\"1\" NPoint=\"1\" PollTime=\"0\" "
    "OnChange=\"Y\" OnCMD=\"N\" MaxError=\"0\" Position=\"9\" Bit=\"0\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/>"
    "</Modbus_Write>"
    "</EtherNetIP_to_Modbus><!--SW_VERSION = 1.006-->";

// Reading keeps untrimmed texts and writing must reproduce the file exactly, including the version
// comment and the per-grid attribute lists.
TEST(ModbusMaster, FileRoundTripsByteForByte) {
    TableData table(Modbus_Master_Schema());
    Read_Table_Text(table, kFile, "ModbusM_SetAccess.xml");
    EXPECT_EQ(table.Grid(0).Text(1, kMbrSlaveId), " 1 ");
    EXPECT_EQ(table.Grid(1).Text(1, kMbwOnChange), "Y");
    EXPECT_EQ(Table_To_Xml(table), kFile);
}

// Index_Topic texts that are not a number, are too large, are empty, or point past the topic list
// all show no topic. Only "abc" leaves the choice index at -1, while 5 is kept. Every row is still
// written back with Index_Topic="-1" and empty texts for its unset columns.
TEST(ModbusMaster, IndexTopicThatIsNoIndexReadsAsNoTopicAndIsWrittenAsMinusOne) {
    TableData table(Modbus_Master_Schema());
    Read_Table_Text(table,
                    "<r><Modbus_Read>"
                    "<row Slave_ID=\"1\" Index_Topic=\"abc\"/><row Slave_ID=\"2\" Index_Topic=\"5\"/>"
                    "<row Slave_ID=\"3\" Index_Topic=\"99999999999\"/><row Slave_ID=\"4\" Index_Topic=\"\"/>"
                    "</Modbus_Read></r>",
                    "ModbusM_SetAccess.xml");
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(table.Grid(0).Text(row, kMbrTopic), "") << row;
    EXPECT_EQ(table.Grid(0).At(1, kMbrTopic).choiceIndex, -1);
    EXPECT_EQ(table.Grid(0).At(2, kMbrTopic).choiceIndex, 5);  // remembered, though outside the empty list
    const std::string xml = Table_To_Xml(table);
    // Each slave's row must appear with its full attribute run, which pins down both the order of
    // the attributes and the values written for unset columns.
    for (const char* slave : {"1", "2", "3", "4"})
        EXPECT_NE(xml.find(std::string("Slave_ID=\"") + slave +
                           "\" Type=\"\" Address=\"\" NPoint=\"\" PollTime=\"\" "
                           "MaxError=\"\" Position=\"\" Bit=\"\" Swap=\"N\" SwapWord=\"N\" Index_Topic=\"-1\""),
                  std::string::npos)
            << slave << " in " << xml;
}

// Only attributes missing from a row present in the file take column defaults. Rows the file
// lacks, and a whole missing grid section, stay reset instead.
TEST(ModbusMaster, AbsentAttributesTakeTheColumnDefaults) {
    TableData table(Modbus_Master_Schema());
    Read_Table_Text(table, "<r><Modbus_Write><row Slave_ID=\"1\"/></Modbus_Write></r>", "ModbusM_SetAccess.xml");
    const GridData& write = table.Grid(1);
    EXPECT_EQ(write.Text(1, kMbwEnable), "Y");
    EXPECT_EQ(write.Text(1, kMbwOnChange), "");  // always written, so no default
    for (int col : {kMbwOnCMD, kMbwSwap, kMbwSwapWord}) EXPECT_EQ(write.Text(1, col), "N") << col;
    EXPECT_EQ(write.Text(2, kMbwSwap), "");         // a row the file does not hold stays reset
    EXPECT_EQ(table.Grid(0).Saved_Row_Count(), 0);  // missing section: reset
}

// Pins down the column layout both grids are built from: column counts, 512 rows per grid, key
// column 2, the hidden Topic column that records its choice index, text ids for headers and hints,
// and the choice lists.
TEST(ModbusMaster, ScheduleOfColumns) {
    const TableSchema schema = Modbus_Master_Schema();
    ASSERT_EQ(schema.grids.size(), 2u);
    const GridSchema& read = schema.grids[0];
    const GridSchema& write = schema.grids[1];
    EXPECT_EQ(read.columns.size(), 14u);
    EXPECT_EQ(write.columns.size(), 15u);
    EXPECT_EQ(read.dataRows, 512);
    EXPECT_EQ(write.dataRows, 512);
    EXPECT_EQ(read.keyColumn, 2);
    EXPECT_EQ(write.keyColumn, 2);
    EXPECT_TRUE(read.columns[kMbrTopic].hidden);
    EXPECT_TRUE(read.columns[kMbrTopic].recordsChoiceIndex);
    EXPECT_EQ(read.columns[kMbrSwapWord].header, 1290);
    EXPECT_EQ(read.columns[kMbrSwapWord].hint, 1292);
    EXPECT_EQ(read.columns[kMbrMnemonic].header, 1227);
    EXPECT_EQ(write.columns[kMbwSwapWord].header, 1291);
    EXPECT_EQ(write.columns[kMbwMnemonic].hint, 1267);
    EXPECT_EQ(read.columns[kMbrType].choices,
              (std::vector<std::string>{"Coil Status", "Input Status", "Holding Register", "Input Register"}));
    EXPECT_EQ(write.columns[kMbwType].choices, (std::vector<std::string>{"Coil Status", "Holding Register"}));
    EXPECT_EQ(read.columns[kMbrBit].choices, Number_Choices(0, 7));
}

}  // namespace
}  // namespace cs
