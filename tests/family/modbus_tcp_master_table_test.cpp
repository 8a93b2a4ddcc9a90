/*
 * Tests the Modbus TCP master table, whose grids put an IP address and a port in front of the
 * Modbus master columns. Its check tests these endpoint cells first and then runs the master
 * checks with this window's own message texts. Check fills two passing rows in each grid, hides or
 * shows the read grid's Topic column, and edits row 2, so messages name row 2. Further tests pin
 * down rendered texts, the byte-for-byte file round trip and the column schema.
 */
#include "family/modbus_tcp_master_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// Offset added to a Modbus master column constant to reach the same column in these grids, because
// the endpoint columns come before the master ones.
constexpr int S = kModbusEndpointColumns;

// Unlike in the master table, both passing rows begin with an address and a port.
const std::vector<std::string> kGoodRead{
    "Y", "192.168.0.20", "502", "1", "Holding Register", "0", "10", "1000", "3", "100", "", "N", "N", "", "meter"};
const std::vector<std::string> kGoodWrite{"Y", "192.168.0.21", "502", "2", "Coil Status", "100",  "16", "0", "Y", "N",
                                          "0", "200",          "0",   "N", "N",           "relay"};

// The Topic column is hidden unless topicShown is set, because kGoodRead has an empty topic and a
// shown Topic column would fail row 1.
std::optional<Message> Check(size_t grid, const Changes& changes, bool topicShown = false) {
    TableData table(Modbus_TCP_Master_Schema());
    for (int row = 1; row <= 2; ++row) {
        Fill_Row(table.Grid(0), row, kGoodRead);
        Fill_Row(table.Grid(1), row, kGoodWrite);
    }
    table.Grid(0).Set_Hidden(kMbrTopic + S, !topicShown);
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(2, col, text);
    return Modbus_TCP_Master_Check(table);
}

// The message a failure on row 2 yields: the fixed outer text with row "2", the failed check's
// text and an optional bound.
Message Row2(int text) { return Message{1338, "2", text}; }
Message Row2(int text, const char* value) { return Message{1338, "2", text, value}; }

// The IP address must be four dot-separated numbers from 0 to 255 and may have blanks around it.
// The port must be a number from 0 to 65535, so a blank port fails. Each grid has its own text ids
// for these failures.
TEST(ModbusTcpMaster, EndpointChecksComeFirstOnBothGrids) {
    struct Case {
        size_t grid;
        Changes changes;
        std::optional<Message> expected;
    };
    const std::vector<Case> cases{
        {0, {}, std::nullopt},
        {1, {}, std::nullopt},
        {0, {{kMbIpAddress, "0.0.0.0"}, {kMbPort, "0"}}, std::nullopt},
        {0, {{kMbIpAddress, " 255.255.255.255 "}, {kMbPort, "65535"}}, std::nullopt},
        {0, {{kMbIpAddress, "192.168.0.256"}}, Row2(1339)},
        {0, {{kMbIpAddress, "192.168.0"}}, Row2(1339)},
        {0, {{kMbIpAddress, "plc.local"}}, Row2(1339)},
        // Without an address the row is no saved row: the gap check before this one refuses data below it.
        {0, {{kMbIpAddress, " "}, {kMbrSlaveId + S, "0"}}, std::nullopt},
        {0, {{kMbIpAddress, "192.168.0.30"}, {kMbrSlaveId + S, ""}}, Row2(1341)},
        {0, {{kMbPort, "65536"}}, Row2(1340)},
        {0, {{kMbPort, "-1"}}, Row2(1340)},
        {0, {{kMbPort, ""}}, Row2(1340)},
        {1, {{kMbIpAddress, "1.2.3.4.5"}}, Row2(1350)},
        {1, {{kMbPort, "x"}}, Row2(1351)},
        {1, {{kMbIpAddress, "1.2.3.4"}, {kMbPort, "65535"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.grid, c.changes), c.expected);
    }
}

// These are the same master checks as in the plain master table, now with this window's text ids.
// For example, 65527 + 10 - 1 = 65536 is past the last register, and coils written with bit 0 from
// 1437 end at 1437 + (9 - 1) / 8 = 1438.
TEST(ModbusTcpMaster, TheMasterChecksWithThisWindowsTexts) {
    struct Case {
        size_t grid;
        Changes changes;
        Message expected;
    };
    const std::vector<Case> cases{
        {0, {{kMbrSlaveId + S, "248"}}, Row2(1341)},
        {0, {{kMbrType + S, ""}}, Row2(1342)},
        {0, {{kMbrAddress + S, "65536"}}, Row2(1343)},
        {0, {{kMbrNPoint + S, "126"}}, Row2(1344, "125")},
        {0, {{kMbrAddress + S, "65527"}}, Row2(1396)},  // ten registers from 65527 end at 65536
        {0, {{kMbrPollTime + S, "0"}}, Row2(1399)},
        {0, {{kMbrMaxError + S, "-1"}}, Row2(1346)},
        {0, {{kMbrPosition + S, "1438"}}, Row2(1347, "1437")},
        {0, {{kMbrType + S, "Coil Status"}}, Row2(1348)},  // no start bit
        {0, {{kMbrPosition + S, "1430"}, {kMbrNPoint + S, "5"}}, Row2(1349)},
        {1, {{kMbwSlaveId + S, "0"}}, Row2(1352)},
        {1, {{kMbwType + S, " "}}, Row2(1353)},
        {1, {{kMbwAddress + S, "-1"}}, Row2(1354)},
        {1, {{kMbwNPoint + S, "1969"}}, Row2(1355, "1968")},
        {1, {{kMbwAddress + S, "65521"}}, Row2(1397)},  // sixteen coils from 65521 end at 65536
        {1, {{kMbwPollTime + S, "-1"}}, Row2(1356)},
        {1, {{kMbwMaxError + S, "100000001"}}, Row2(1357)},
        {1, {{kMbwPosition + S, "1438"}}, Row2(1358, "1437")},
        {1, {{kMbwBit + S, ""}}, Row2(1359)},
        {1, {{kMbwPosition + S, "1437"}, {kMbwNPoint + S, "9"}}, Row2(1360)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.grid, c.changes), c.expected);
    }
    // With Topic shown, row 1 is the first row with an empty topic, so the message names row 1
    // instead of row 2.
    EXPECT_EQ(Check(0, {}, true), (Message{1338, "1", 1398}));        // a shown Topic column needs a topic
    EXPECT_EQ(Check(0, {{kMbrAddress + S, "65526"}}), std::nullopt);  // the last register is 65535
    EXPECT_EQ(Check(1, {{kMbwAddress + S, "65520"}}), std::nullopt);
}

// A port of 70000 and a three-part address each render with the grid's bracketed name and the
// allowed range or form.
TEST(ModbusTcpMaster, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check(0, {{kMbPort, "70000"}})->Render(texts),
              "Error row 2!! [Modbus TCP Read] Port must be between 0 and 65535");
    EXPECT_EQ(Check(1, {{kMbIpAddress, "10.0.0"}})->Render(texts),
              "Error row 2!! [Modbus TCP Write] IP Address must be four numbers between 0 and 255 separated by dots");
    EXPECT_EQ(Check(0, {{kMbrPollTime + S, "0"}})->Render(texts),
              "Error row 2!! [Modbus TCP Read] Poll Time must be between 1 and 100000000");
}

// Write rows keep blanks inside their IP_Address and Slave_ID values, and a row whose other cells
// are empty is still written in full because its IP address is set.
TEST(ModbusTcpMaster, FileRoundTripsWithTheAttributesInOrder) {
    const std::string file =
        "<PROFINET_Master_to_Modbus_TCP_Master>"
        "<Modbus_Read><row Enable=\"Y\" IP_Address=\"192.168.0.20\" Port=\"502\" Slave_ID=\"1\" "
        "Type=\"Input Register\" Address=\"0\" NPoint=\"2\" PollTime=\"100\" MaxError=\"0\" Position=\"0\" Bit=\"\" "
        "Swap=\"N\" SwapWord=\"Y\" Index_Topic=\"-1\" Mnemonic=\"m\"/></Modbus_Read>"
        "<Modbus_Write><row Enable=\"N\" IP_Address=\" 10.0.0.1\" Port=\"1502\" Slave_ID=\" 7\" Type=\"Coil Status\" "
        "Address=\"3\" NPoint=\"1\" PollTime=\"0\" OnChange=\"N\" OnCMD=\"Y\" MaxError=\"0\" Position=\"4\" Bit=\"7\" "
        "Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/><row Enable=\"Y\" IP_Address=\"10.0.0.9\" Port=\"\" Slave_ID=\"8\" "
        "Type=\"\" Address=\"\" NPoint=\"\" PollTime=\"\" OnChange=\"\" OnCMD=\"N\" MaxError=\"\" Position=\"\" "
        "Bit=\"\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/></Modbus_Write>"
        "</PROFINET_Master_to_Modbus_TCP_Master><!--SW_VERSION = 1.003-->";
    TableData table(Modbus_TCP_Master_Schema());
    Read_Table_Text(table, file, "ModbusTCPM_SetAccess.xml");
    EXPECT_EQ(table.Grid(1).Text(1, kMbPort), "1502");
    EXPECT_EQ(Table_To_Xml(table), file);
}

// Besides the layout, the schema carries its own root element and delete confirmation text. The
// master columns sit S places further along, as the Topic column's index shows.
TEST(ModbusTcpMaster, ScheduleOfColumns) {
    const TableSchema schema = Modbus_TCP_Master_Schema();
    EXPECT_EQ(schema.root, "PROFINET_Master_to_Modbus_TCP_Master");
    EXPECT_EQ(schema.deleteConfirmText, 1361);
    const GridSchema& read = schema.grids.at(0);
    const GridSchema& write = schema.grids.at(1);
    EXPECT_EQ(read.columns.size(), 16u);
    EXPECT_EQ(write.columns.size(), 17u);
    EXPECT_EQ(read.keyColumn, kMbIpAddress);  // the slave's IP address decides which rows are saved
    EXPECT_EQ(write.keyColumn, kMbIpAddress);
    EXPECT_EQ(read.columns[kMbIpAddress].attribute, "IP_Address");
    EXPECT_EQ(read.columns[kMbPort].header, 1403);
    EXPECT_EQ(read.columns.back().header, 1415);
    EXPECT_EQ(read.columns.back().hint, 1447);
    EXPECT_EQ(write.columns.back().header, 1432);
    EXPECT_EQ(write.columns.back().hint, 1463);
    EXPECT_TRUE(read.columns[kMbrTopic + S].hidden);
}

}  // namespace
}  // namespace cs
