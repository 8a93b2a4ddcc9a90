/*
 * Tests the SNMP trap table check on a small table whose read and write grids each hold three
 * valid rows. Each case changes cells of row 3 only and compares the single Message the check
 * returns, or none. The case lists walk the checks of each grid in order, with their boundary
 * values, and show that only the first failure is reported and that disabled rows are not checked.
 * Description uniqueness is tested across both grids, and a full file is read and written back
 * byte for byte.
 */
#include "family/snmp_trap_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// Rows that pass every check; row r of the read grid is described "temp<r>", of the write grid "name<r>".
const std::vector<std::string> kGoodRead{"Y",  "public", "Integer",       "Y",    "N", "N", "1000", "10", "0",
                                         "16", "",       "192.168.1.100", "None", ""};
// The good write row is an Octet String, so write cases that change only Bit or NumBits reach the
// string rules.
const std::vector<std::string> kGoodWrite{"Y", "private", "Octet String", "100", "0", "16", "", "None", ""};

// Four data rows per grid keep the table small: rows 1 to 3 are filled with the good rows and
// distinct descriptions, and row 4 stays empty. Only row 3 is ever edited, so rows 1 and 2 stay as
// the partners for the duplicate-description checks.
TableData Filled_Table() {
    TableSchema schema = SNMP_Trap_Schema();
    for (GridSchema& grid : schema.grids) grid.dataRows = 4;  // small, so the many cases run fast
    TableData table(schema);
    for (int row = 1; row <= 3; ++row) {
        Fill_Row(table.Grid(kTrapRead), row, kGoodRead);
        table.Grid(kTrapRead).Set_Text(row, kTrReadDescription, "temp" + std::to_string(row));
        Fill_Row(table.Grid(kTrapWrite), row, kGoodWrite);
        table.Grid(kTrapWrite).Set_Text(row, kTrWriteDescription, "name" + std::to_string(row));
    }
    return table;
}

std::optional<Message> Check(size_t grid, const Changes& changes) {
    TableData table = Filled_Table();
    // The changes go into row 3 of the chosen grid in the order given, and the check then runs
    // over the whole table, both grids included.
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(3, col, text);
    return SNMP_Trap_Check(table);
}

// As the render test below shows, code 4060 with row "3" renders as the "Error row 3!!" opening
// around the inner code. The second overload adds the value the message quotes, such as the last
// position 1437.
Message Row3_Error(int text) { return Message{4060, "3", text}; }
Message Row3_Error(int text, const char* value) { return Message{4060, "3", text, value}; }

struct Case {
    Changes changes;
    std::optional<Message> expected;
};

// Worked boundaries: a 1-bit field at position 1437, bit 7, ends on the last byte, while 2 bits
// spill past it. An Octet String of 16 bytes fits from 1422 (bytes 1422 to 1437) but not from
// 1423.
TEST(SnmpTrap, ReadChecksInOrderWithTheirMessagesAndBoundaries) {
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kTrReadCommunity, "Public2"}}, std::nullopt},
        {{{kTrReadCommunity, "pub lic"}}, Row3_Error(4061)},
        {{{kTrReadCommunity, " public"}}, Row3_Error(4061)},
        {{{kTrReadCommunity, "pub_lic"}}, Row3_Error(4061)},
        {{{kTrReadTime, "1"}}, std::nullopt},
        {{{kTrReadTime, "1000000000"}}, std::nullopt},
        {{{kTrReadTime, "0"}}, Row3_Error(4062)},
        {{{kTrReadTime, "1000000001"}}, Row3_Error(4062)},
        {{{kTrReadType, ""}}, Row3_Error(4063)},
        {{{kTrReadType, "Float"}}, Row3_Error(4063)},
        {{{kTrReadPosition, ""}}, Row3_Error(4064, "1437")},
        {{{kTrReadPosition, "1438"}}, Row3_Error(4064, "1437")},
        {{{kTrReadBit, ""}}, Row3_Error(4065)},
        {{{kTrReadBit, "8"}}, Row3_Error(4065)},
        {{{kTrReadConversion, ""}}, Row3_Error(4066)},
        // Sizes: bits for numbers, bytes starting on a whole byte for strings.
        {{{kTrReadNumBits, "1"}}, std::nullopt},
        {{{kTrReadNumBits, "64"}}, std::nullopt},
        {{{kTrReadNumBits, "0"}}, Row3_Error(4068)},
        {{{kTrReadNumBits, "65"}}, Row3_Error(4068)},
        {{{kTrReadType, "Octet String"}, {kTrReadBit, "1"}}, Row3_Error(4067)},
        {{{kTrReadType, "Display String"}, {kTrReadNumBits, "16"}}, std::nullopt},
        {{{kTrReadType, "Display String"}, {kTrReadNumBits, "17"}}, Row3_Error(4069)},
        {{{kTrReadType, "Octet String"}, {kTrReadNumBits, "0"}}, Row3_Error(4069)},
        // The last byte inside the data array.
        {{{kTrReadPosition, "1437"}, {kTrReadBit, "7"}, {kTrReadNumBits, "1"}}, std::nullopt},
        {{{kTrReadPosition, "1437"}, {kTrReadBit, "7"}, {kTrReadNumBits, "2"}}, Row3_Error(4082, "1437")},
        {{{kTrReadType, "Octet String"}, {kTrReadPosition, "1422"}}, std::nullopt},
        {{{kTrReadType, "Octet String"}, {kTrReadPosition, "1423"}}, Row3_Error(4082, "1437")},
        // A MIB name: letters and digits, a lowercase letter first.
        {{{kTrReadDescription, "tEMP9"}}, std::nullopt},
        {{{kTrReadDescription, "Temp"}}, Row3_Error(4070)},
        {{{kTrReadDescription, "9temp"}}, Row3_Error(4070)},
        {{{kTrReadDescription, "temp_3"}}, Row3_Error(4070)},
        {{{kTrReadDescription, ""}}, Row3_Error(4070)},
        {{{kTrReadIPAddress, ""}}, Row3_Error(4071)},
        {{{kTrReadIPAddress, "192.168.1.1000"}}, Row3_Error(4071)},
        {{{kTrReadCommunity, "a b"}, {kTrReadTime, "0"}}, Row3_Error(4061)},  // only the first failure
        {{{kTrReadEnable, "N"}, {kTrReadTime, "0"}}, std::nullopt},
    };
    // SCOPED_TRACE prints the changes of a failing case, which the loop alone would not show.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(kTrapRead, c.changes), c.expected);
    }
}

// Bit 3 alone fails because the good write row is an Octet String, which must start on a whole
// byte. With Gauge the same bit passes that rule, so NumBits 65 reaches the size check instead.
TEST(SnmpTrap, WriteChecksHaveTheirOwnMessages) {
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kTrWriteCommunity, "a-b"}}, Row3_Error(4072)},
        {{{kTrWriteType, "Bits"}}, Row3_Error(4073)},
        {{{kTrWritePosition, "-1"}}, Row3_Error(4074, "1437")},
        {{{kTrWriteBit, "x"}}, Row3_Error(4075)},
        {{{kTrWriteConversion, "Any"}}, Row3_Error(4076)},
        {{{kTrWriteBit, "3"}}, Row3_Error(4077)},
        {{{kTrWriteType, "Gauge"}, {kTrWriteBit, "3"}, {kTrWriteNumBits, "65"}}, Row3_Error(4078)},
        {{{kTrWriteNumBits, "17"}}, Row3_Error(4079)},
        {{{kTrWritePosition, "1423"}}, Row3_Error(4083, "1437")},
        {{{kTrWriteDescription, "Name"}}, Row3_Error(4081)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(kTrapWrite, c.changes), c.expected);
    }
}

// A write description equal to a read row's description is refused as well, so uniqueness spans
// both grids. With Enable N, even "Temp1", which breaks the MIB name rule, passes.
TEST(SnmpTrap, AllDescriptionsOfEnabledRowsDiffer) {
    EXPECT_EQ(Check(kTrapRead, {{kTrReadDescription, "temp1"}}), (Message{4060, "3", 4080, "temp1"}));
    EXPECT_EQ(Check(kTrapWrite, {{kTrWriteDescription, "temp2"}}), (Message{4060, "3", 4080, "temp2"}));
    EXPECT_EQ(Check(kTrapWrite, {{kTrWriteDescription, "temp2"}, {kTrWriteEnable, "N"}}), std::nullopt);
    EXPECT_EQ(Check(kTrapRead, {{kTrReadDescription, "Temp1"}, {kTrReadEnable, "N"}}), std::nullopt);

    // Render builds the full sentence from the default texts: the row frame, the duplicate message
    // and the quoted value.
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check(kTrapRead, {{kTrReadDescription, "temp1"}})->Render(texts),
              "Error row 3!! All Descriptions must be different, this one is already used: temp1");
}

// The spaces around " boiler " and the disabled first write row must survive the round trip.
// Saved_Row_Count counts the two file rows, while Data_Rows keeps the schema's 256.
TEST(SnmpTrap, FileWithBothSectionsRoundTripsByteForByte) {
    const std::string file =
        "<SNMP_Trap>"
        "<SNMP_Trap_Read>"
        "<row Enable=\"Y\" Community_Name=\"public\" Type=\"Integer\" On_Change=\"Y\" On_Command=\"N\" "
        "On_Timer=\"N\" Time=\"1000\" Position=\"10\" Bit=\"0\" NumBits=\"16\" Description=\"temp1\" "
        "IP_Address=\"192.168.1.100\" Conversion=\"None\" Mnemonic=\" boiler \"/>"
        "</SNMP_Trap_Read>"
        "<SNMP_Trap_Write>"
        "<row Enable=\"N\" Community_Name=\"private\" Type=\"Octet String\" Position=\"100\" Bit=\"0\" "
        "NumBits=\"16\" Description=\"name1\" Conversion=\"None\" Mnemonic=\"\"/>"
        "<row Enable=\"Y\" Community_Name=\"private\" Type=\"Gauge\" Position=\"200\" Bit=\"2\" "
        "NumBits=\"5\" Description=\"name2\" Conversion=\"Int to Float\" Mnemonic=\"\"/>"
        "</SNMP_Trap_Write>"
        "</SNMP_Trap><!--SW_VERSION = 1.000-->";
    TableData table(SNMP_Trap_Schema());
    Read_Table_Text(table, file, "SNMP_Trap.xml");
    EXPECT_EQ(table.Grid(kTrapWrite).Saved_Row_Count(), 2);
    EXPECT_EQ(table.Grid(kTrapRead).Data_Rows(), 256);
    EXPECT_EQ(Table_To_Xml(table), file);
    EXPECT_EQ(SNMP_Trap_Check(table), std::nullopt);
}

}  // namespace
}  // namespace cs
