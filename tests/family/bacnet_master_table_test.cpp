/*
 * Tests the BACnet master table: the checks on its read and write grids, the rendered messages,
 * its file form and its column schema. Check builds a table from the schema, fills rows 1 and 2 of
 * both grids with the known-good rows, applies the case's changes to row 2 of one grid, and
 * returns the first failure BACnet_Master_Check reports, or nullopt. Each case compares that with
 * a Message whose prefix text picks the Read or Write grid and whose row is "2". The later tests
 * render messages through the default texts, round-trip a file byte for byte and read column
 * properties from the schema.
 */
#include "family/bacnet_master_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// Rows that pass every check; each case changes a few cells of row 2 of one grid.
const std::vector<std::string> kGoodRead{
    "Y", "192.168.1.30", "Analog Input", "0", "Present Value", "4", "N", "", "", "", "1000", "3", "0", "", "N",
    "",  "temperature"};
const std::vector<std::string> kGoodWrite{
    "Y", "12", "Analog Output", "Real", "7", "Present Value", "8", "4", "N", "", "", "", "Y", "N", "0", "0", "100", "",
    "N", "",   "valve"};

std::optional<Message> Check(size_t grid, const Changes& changes) {
    TableData table(BACnet_Master_Schema());
    for (int row = 1; row <= 2; ++row) {
        Fill_Row(table.Grid(0), row, kGoodRead);
        Fill_Row(table.Grid(1), row, kGoodWrite);
    }
    // Changes are applied in list order, so a later pair for the same column overwrites an earlier
    // one. ReadChecks relies on this when its extras replace the routed values.
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(2, col, text);
    return BACnet_Master_Check(table);
}

// The prefix texts render as "Error in Read, row 2!!" and "Error in Write, row 2!!" (see
// MessagesRender). The forms with a value add the bound or expected type that the message quotes,
// such as "255" for NumByte.
Message Read2(int text) { return Message{2137, "2", text}; }
Message Read2(int text, const char* value) { return Message{2137, "2", text, value}; }
Message Write2(int text) { return Message{2146, "2", text}; }
Message Write2(int text, const char* value) { return Message{2146, "2", text, value}; }

struct Case {
    Changes changes;
    std::optional<Message> expected;
};

TEST(BACnetMaster, ReadChecks) {
    // These routing values pass on their own: network 5, length 1, address 0. The with lambda
    // appends a case's extra changes after them, so an extra replaces the routed cell it names.
    const Changes routed{{kBrEnableDestination, "Y"},
                         {kBrDestinationNetwork, "5"},
                         {kBrDestinationLength, "1"},
                         {kBrDestinationAddress, "0"}};
    const auto with = [&](Changes extra) {
        Changes changes = routed;
        changes.insert(changes.end(), extra.begin(), extra.end());
        return changes;
    };
    // Bounds read off these cases: Slave ID 0 to 254; an IP address needs four dotted parts of at
    // most 255; Instance 0 to 4294967295; NumByte at most 255; routed network 1 to 65535; address
    // at most 255 for length 1, 1 to 65535 for length 2, and host:port with a port up to 65535 for
    // length 6; Max Error at most 65535. The data must end by 1437, so 1183 + 255 - 1 = 1437
    // passes. The Object Type must match in case.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        // The device: a slave ID without dots, an IP address with them.
        {{{kBrDevice, "0"}}, std::nullopt},
        {{{kBrDevice, "254"}}, std::nullopt},
        {{{kBrDevice, "255"}}, Read2(2138)},
        {{{kBrDevice, "x"}}, Read2(2138)},
        {{{kBrDevice, "192.168.1.256"}}, Read2(2139)},
        {{{kBrDevice, "10.0.0"}}, Read2(2139)},
        {{{kBrObjectType, ""}}, Read2(2140)},
        {{{kBrObjectType, "analog input"}}, Read2(2140)},
        {{{kBrInstance, "4294967295"}}, std::nullopt},
        {{{kBrInstance, "4294967296"}}, Read2(2141)},
        {{{kBrInstance, "-1"}}, Read2(2141)},
        {{{kBrProperty, "Out Of Service"}}, Read2(2142)},
        // Relinquish Default: a property of commandable objects, which inputs are not.
        {{{kBrProperty, "Relinquish Default"}}, Read2(2157)},
        {{{kBrObjectType, "Multi-state Input"}, {kBrProperty, "Relinquish Default"}}, Read2(2157)},
        {{{kBrObjectType, "Analog Value"}, {kBrProperty, "Relinquish Default"}}, std::nullopt},
        {{{kBrObjectType, "Positive Integer Value"}, {kBrProperty, "Relinquish Default"}}, std::nullopt},
        {{{kBrNumByte, "0"}}, std::nullopt},
        {{{kBrNumByte, "255"}, {kBrPosition, "1183"}}, std::nullopt},
        {{{kBrNumByte, "256"}}, Read2(2143, "255")},
        // The destination is checked only when routing is on.
        {{{kBrDestinationNetwork, "0"}, {kBrDestinationLength, "x"}}, std::nullopt},
        {with({}), std::nullopt},
        {with({{kBrDestinationNetwork, "0"}}), Read2(2149)},
        {with({{kBrDestinationNetwork, "65536"}}), Read2(2149)},
        {with({{kBrDestinationNetwork, "65535"}}), std::nullopt},
        {with({{kBrDestinationLength, "3"}}), Read2(2150)},
        {with({{kBrDestinationAddress, "255"}}), std::nullopt},
        {with({{kBrDestinationAddress, "256"}}), Read2(2151)},
        {with({{kBrDestinationLength, "2"}, {kBrDestinationAddress, "65535"}}), std::nullopt},
        {with({{kBrDestinationLength, "2"}, {kBrDestinationAddress, "0"}}), Read2(2152)},
        {with({{kBrDestinationLength, "6"}, {kBrDestinationAddress, "10.0.0.9:47808"}}), std::nullopt},
        {with({{kBrDestinationLength, "6"}, {kBrDestinationAddress, "10.0.0.9"}}), Read2(2153)},
        {with({{kBrDestinationLength, "6"}, {kBrDestinationAddress, "10.0.0.9:65536"}}), Read2(2153)},
        {{{kBrPollTime, "0"}}, std::nullopt},
        {{{kBrPollTime, "100000001"}}, Read2(2144)},
        {{{kBrMaxError, "65535"}}, std::nullopt},
        {{{kBrMaxError, "65536"}}, Read2(2145)},
        {{{kBrPosition, "1438"}}, Read2(2154, "1437")},
        {{{kBrPosition, ""}}, Read2(2154, "1437")},
        {{{kBrPosition, "1434"}}, std::nullopt},  // 4 bytes up to 1437
        {{{kBrPosition, "1435"}}, Read2(2156)},
        {{{kBrPosition, "1437"}, {kBrNumByte, "0"}}, std::nullopt},
        {{{kBrObjectType, "Binary Input"}}, Read2(2155)},
        {{{kBrObjectType, "Binary Input"}, {kBrStartBit, "7"}}, std::nullopt},
        {{{kBrEnable, "N"}, {kBrDevice, "999"}}, std::nullopt},
    };
    // The cases share one EXPECT_EQ, so SCOPED_TRACE prints the failing case's changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(0, c.changes), c.expected);
    }
}

// The Data Type must equal the one the Object Type expects, and a mismatch reports that type, e.g.
// "Real" for Analog Output and "Enumerated" for Binary Value. NumByte may not exceed the data
// type's size: 5 fails with "4" for Real, and 9 fails with "8" for Double. Priority is 0 to 16.
// The write grid has no routed preset, so the destination case sets all four cells itself.
TEST(BACnetMaster, WriteChecks) {
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kBwDevice, "1.2.3.4"}}, std::nullopt},
        {{{kBwDevice, "-1"}}, Write2(2138)},
        {{{kBwObjectType, "Door"}}, Write2(2140)},
        {{{kBwDataType, ""}}, Write2(2147)},
        {{{kBwDataType, "Enumerated"}}, Write2(2158, "Real")},
        {{{kBwObjectType, "Binary Value"}, {kBwStartBit, "0"}}, Write2(2158, "Enumerated")},
        {{{kBwObjectType, "Binary Value"}, {kBwStartBit, "0"}, {kBwDataType, "Enumerated"}}, std::nullopt},
        {{{kBwObjectType, "Large Analog Value"}, {kBwDataType, "Double"}, {kBwNumByte, "8"}}, std::nullopt},
        {{{kBwObjectType, "Large Analog Value"}, {kBwDataType, "Double"}, {kBwNumByte, "9"}}, Write2(2143, "8")},
        {{{kBwNumByte, "5"}}, Write2(2143, "4")},  // no more than the data type holds
        {{{kBwNumByte, "0"}}, std::nullopt},
        {{{kBwInstance, ""}}, Write2(2141)},
        {{{kBwProperty, ""}}, Write2(2142)},
        {{{kBwProperty, "Relinquish Default"}}, std::nullopt},
        {{{kBwObjectType, "Binary Input"},
          {kBwDataType, "Enumerated"},
          {kBwStartBit, "0"},
          {kBwProperty, "Relinquish Default"}},
         Write2(2157)},
        {{{kBwPriority, "0"}}, std::nullopt},
        {{{kBwPriority, "16"}}, std::nullopt},
        {{{kBwPriority, "17"}}, Write2(2148)},
        {{{kBwEnableDestination, "Y"},
          {kBwDestinationNetwork, "1"},
          {kBwDestinationLength, "2"},
          {kBwDestinationAddress, "65536"}},
         Write2(2152)},
        {{{kBwPollTime, "-1"}}, Write2(2144)},
        {{{kBwMaxError, "x"}}, Write2(2145)},
        {{{kBwPosition, "1437"}}, Write2(2156)},
        {{{kBwPosition, "-5"}}, Write2(2154, "1437")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(1, c.changes), c.expected);
    }
}

// Render fills the texts from the default table; the value argument shows up as the upper bound or
// as the expected data type.
TEST(BACnetMaster, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check(0, {{kBrDevice, "300"}})->Render(texts),
              "Error in Read, row 2!! Slave ID must be between 0 and 254");
    EXPECT_EQ(Check(1, {{kBwDataType, "Signed Int"}})->Render(texts),
              "Error in Write, row 2!! Data Type does not match the Object Type, it must be Real");
    EXPECT_EQ(Check(1, {{kBwNumByte, "5"}})->Render(texts), "Error in Write, row 2!! NByte must be between 0 and 4");
}

// An unknown Object Type has no expected type (""), and an empty Data Type has size 0.
TEST(BACnetMaster, DataTypesOfTheObjects) {
    EXPECT_EQ(Expected_Data_Type("Multi-state Value"), "Unsigned Int");
    EXPECT_EQ(Expected_Data_Type("Integer Value"), "Signed Int");
    EXPECT_EQ(Expected_Data_Type("Unknown"), "");
    EXPECT_EQ(Data_Type_Size("Double"), 8);
    EXPECT_EQ(Data_Type_Size("Real"), 4);
    EXPECT_EQ(Data_Type_Size(""), 0);
}

// The file has no attribute for the gap column, and Table_To_Xml still rebuilds it exactly,
// including the spaces around the Mnemonic " t " and the trailing SW_VERSION comment.
TEST(BACnetMaster, FileRoundTripsWithoutTheGapColumns) {
    const std::string file =
        "<BACnet_Master_Access>"
        "<BACnet_Read><row Enable=\"Y\" IP_Address_Slave_ID=\"192.168.1.30\" Object_Type=\"Analog Input\" "
        "Instance=\"0\" Property=\"Present Value\" NumByte=\"4\" Enable_Destination=\"N\" Destination_Network=\"\" "
        "Destination_Length=\"\" Destination_Address=\"\" PollTime=\"1000\" MaxError=\"3\" Position=\"0\" "
        "StartBit=\"\" Swap=\"N\" Mnemonic=\" t \"/></BACnet_Read>"
        "<BACnet_Write><row Enable=\"N\" IP_Address_Slave_ID=\"12\" Object_Type=\"Analog Output\" Data_Type=\"Real\" "
        "Instance=\"7\" Property=\"Present Value\" Priority=\"8\" NumByte=\"4\" Enable_Destination=\"Y\" "
        "Destination_Network=\"5\" Destination_Length=\"6\" Destination_Address=\"10.0.0.9:47808\" OnChange=\"Y\" "
        "OnTimer=\"N\" PollTime=\"0\" MaxError=\"0\" Position=\"100\" StartBit=\"\" Swap=\"N\" Mnemonic=\"\"/>"
        "</BACnet_Write>"
        "</BACnet_Master_Access><!--SW_VERSION = 1.000-->";
    TableData table(BACnet_Master_Schema());
    Read_Table_Text(table, file, "BACnet_Master_Access.xml");
    // The host:port destination of write row 1 is read back as plain text.
    EXPECT_EQ(table.Grid(1).Text(1, kBwDestinationAddress), "10.0.0.9:47808");
    EXPECT_EQ(Table_To_Xml(table), file);
}

// The read and write grids differ in size and share key column 2. Each grid's gap column is hidden
// and has an empty attribute name, which is why the round-trip file carries no attribute for it.
TEST(BACnetMaster, ScheduleOfColumns) {
    const TableSchema schema = BACnet_Master_Schema();
    const GridSchema& read = schema.grids.at(0);
    const GridSchema& write = schema.grids.at(1);
    ASSERT_EQ(read.columns.size(), 18u);
    ASSERT_EQ(write.columns.size(), 22u);
    EXPECT_EQ(read.keyColumn, 2);
    EXPECT_EQ(write.keyColumn, 2);
    for (const auto& [grid, gap] : {std::pair{&read, int(kBrGap)}, std::pair{&write, int(kBwGap)}}) {
        EXPECT_TRUE(grid->columns[gap].hidden);
        EXPECT_EQ(grid->columns[gap].attribute, "");
    }
    EXPECT_EQ(read.columns[kBrMnemonic].header, 2136);
    EXPECT_EQ(read.columns[kBrMnemonic].hint, 2179);
    EXPECT_EQ(write.columns[kBwPriority].header, 2123);
    EXPECT_EQ(write.columns[kBwPriority].hint, 2166);
    // The destination length choices 1, 2 and 6 are the same lengths ReadChecks accepts; 3 is
    // refused.
    EXPECT_EQ(read.columns[kBrDestinationLength].choices, (std::vector<std::string>{"1", "2", "6"}));
}

}  // namespace
}  // namespace cs
