/*
 * Tests the BACnet slave table: the per-row checks on its read and write grids, a limit on the
 * objects of both grids together, the row count taken from ParGen.xml, the file check that reads
 * with that row count, and the file round trip. Check fills rows 1 and 2 of both grids with kGood,
 * changes row 2 of one grid and returns the first failure from BACnet_Slave_Check. The number
 * given to BACnet_Slave_Schema becomes each grid's dataRows, as ScheduleOfColumns shows for 1000.
 * Both grids report under the same prefix text, 2332.
 */
#include "family/bacnet_slave_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// An Analog Value row with Eng_Unit 62 at position 0, a blank bit and length 4; it passes in both
// grids.
const std::vector<std::string> kGood{"Analog Value", "62", "0", "", "4", "N", "room temperature"};

std::optional<Message> Check(size_t grid, const Changes& changes) {
    TableData table(BACnet_Slave_Schema(20));
    for (int row = 1; row <= 2; ++row) {
        Fill_Row(table.Grid(0), row, kGood);
        Fill_Row(table.Grid(1), row, kGood);
    }
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(2, col, text);
    return BACnet_Slave_Check(table);
}

// Each check has its own text id, and the read and write grids use different ids for the same
// column.
Message Row2(int text) { return Message{2332, "2", text}; }

TEST(BACnetSlave, ChecksOfBothGrids) {
    struct Case {
        size_t grid;
        Changes changes;
        std::optional<Message> expected;
    };
    // Bounds read off these cases: the type is trimmed but must match in case; the write grid
    // refuses Trend Log; Eng_Unit 0 to 65535 and not blank; Position 0 to 1437. Lengths depend on
    // the type: up to 4 for Analog Value, 8 for Large Analog Value, 1 for Access Door, 2 for Life
    // Safety objects. Binary types need a bit, and the data must end by 1437: 1430 + 8 - 1 = 1437
    // passes, 1431 fails.
    const std::vector<Case> cases{
        {0, {}, std::nullopt},
        // The key column ends the rows only when blank; any other text must be one of the types.
        {0, {{kBsObjectType, "Analog Valve"}}, Row2(2340)},
        {0, {{kBsObjectType, "analog value"}}, Row2(2340)},
        {0, {{kBsObjectType, " Multi-state Input "}}, std::nullopt},
        {1, {{kBsObjectType, "Trend Log"}, {kBsEngUnit, "-1"}}, Row2(2354)},
        {0, {{kBsEngUnit, "0"}}, std::nullopt},
        {0, {{kBsEngUnit, "65535"}}, std::nullopt},
        {0, {{kBsEngUnit, "65536"}}, Row2(2333)},
        {0, {{kBsEngUnit, ""}}, Row2(2333)},
        {0, {{kBsPosition, "1438"}}, Message{2332, "2", 2334, "1437"}},
        {0, {{kBsPosition, "-1"}}, Message{2332, "2", 2334, "1437"}},
        {0, {{kBsLength, "1"}}, std::nullopt},
        {0, {{kBsLength, "0"}}, Row2(2335)},
        {0, {{kBsLength, "5"}}, Row2(2335)},
        {0, {{kBsObjectType, "Large Analog Value"}, {kBsLength, "8"}}, std::nullopt},
        {0, {{kBsObjectType, "Large Analog Value"}, {kBsLength, "9"}}, Row2(2336)},
        {0, {{kBsObjectType, "Access Door"}, {kBsLength, "1"}}, std::nullopt},
        {0, {{kBsObjectType, "Access Door"}, {kBsLength, "2"}}, Row2(2337)},
        {0, {{kBsObjectType, "Life Safety Zone"}, {kBsLength, "2"}}, std::nullopt},
        {0, {{kBsObjectType, "Life Safety Point"}, {kBsLength, "3"}}, Row2(2338)},
        {0, {{kBsObjectType, "Binary Input"}, {kBsLength, "1"}}, Row2(2339)},
        {0, {{kBsObjectType, "Binary Input"}, {kBsLength, "1"}, {kBsBit, "7"}}, std::nullopt},
        {0, {{kBsPosition, "1434"}}, std::nullopt},  // four bytes up to 1437
        {0, {{kBsPosition, "1435"}}, Row2(2346)},
        {0, {{kBsObjectType, "Large Analog Value"}, {kBsPosition, "1430"}, {kBsLength, "8"}}, std::nullopt},
        {0, {{kBsObjectType, "Large Analog Value"}, {kBsPosition, "1431"}, {kBsLength, "8"}}, Row2(2346)},
        {1, {{kBsEngUnit, "-1"}}, Row2(2347)},
        {1, {{kBsPosition, "x"}}, Message{2332, "2", 2348, "1437"}},
        {1, {{kBsLength, "0"}}, Row2(2349)},
        {1, {{kBsObjectType, "Large Analog Value"}, {kBsLength, "0"}}, Row2(2350)},
        {1, {{kBsObjectType, "Access Door"}, {kBsLength, "0"}}, Row2(2351)},
        {1, {{kBsObjectType, "Life Safety Zone"}, {kBsLength, "0"}}, Row2(2352)},
        {1, {{kBsObjectType, " Binary Value "}, {kBsBit, " "}}, Row2(2353)},
        {1, {{kBsPosition, "1437"}, {kBsLength, "2"}}, Row2(2358)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.grid, c.changes), c.expected);
    }
}

// 6 read plus 4 write rows make 10 objects, exactly the limit. A fifth write row makes 11, and the
// message names row 5, where the limit is passed, with the limit 10 as its value.
TEST(BACnetSlave, BothGridsTogetherHoldNoMoreObjectsThanOneGridHasRows) {
    TableData table(BACnet_Slave_Schema(10));
    for (int row = 1; row <= 6; ++row) Fill_Row(table.Grid(0), row, kGood);
    for (int row = 1; row <= 4; ++row) Fill_Row(table.Grid(1), row, kGood);
    EXPECT_EQ(BACnet_Slave_Check(table), std::nullopt);
    Fill_Row(table.Grid(1), 5, kGood);
    EXPECT_EQ(BACnet_Slave_Check(table), (Message{2332, "5", 2359, "10"}));
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(BACnet_Slave_Check(table)->Render(texts),
              "Error row 5!! Too many BACnet Objects: the Read and Write tables together can hold at most 10");
}

// Without the file the count is 2000, and a BACnet_Desc_Chars_Limit of exactly 1 gives 1000
// whatever the root element. A value of 0, a value with a leading space, or no such element keeps
// 2000. Malformed XML throws UserError instead of falling back to 2000.
TEST(BACnetSlave, RowCountFollowsTheDescriptionLimitOfTheParameterFile) {
    test::TempDir dir;
    const std::filesystem::path parGen = dir / "ParGen.xml";
    EXPECT_EQ(BACnet_Slave_Row_Count(parGen), 2000);  // no file
    const std::vector<std::pair<const char*, int>> cases{
        {"<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>", 1000},
        {"<Other><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Other><!--SW_VERSION = 1.000-->", 1000},
        {"<Par_Gen><BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit></Par_Gen>", 2000},
        {"<Par_Gen><BACnet_Desc_Chars_Limit> 1</BACnet_Desc_Chars_Limit></Par_Gen>", 2000},
        {"<Par_Gen><NTP_Poll_Time>1</NTP_Poll_Time></Par_Gen>", 2000},
    };
    for (const auto& [xml, rows] : cases) {
        test::Write_File(parGen, xml);
        EXPECT_EQ(BACnet_Slave_Row_Count(parGen), rows) << xml;
    }
    test::Write_File(parGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</Par_Gen>");
    EXPECT_THROW(BACnet_Slave_Row_Count(parGen), UserError);
}

// With no ParGen.xml yet the table has 2000 rows, so all 1001 read rows are loaded and pass.
TEST(BACnetSlave, TheFileCheckReadsAsManyRowsAsTheWindowHas) {
    test::TempDir dir;
    SharedState state;
    state.Project_Path = dir.path();
    state.Set_Files();
    const std::string row = "<row Data_Type=\"Analog Value\" Eng_Unit=\"0\" Position=\"0\" Length=\"1\"/>";
    std::string rows;
    for (int i = 0; i < 1001; ++i) rows += row;
    test::Write_File(state.Files.In("BACnet_Slave_SetAccess.xml"),
                     "<BACnet_to_Modbus><BACnet_in_Read>" + rows + "</BACnet_in_Read></BACnet_to_Modbus>");
    EXPECT_EQ(Check_BACnet_Slave_File(state, state.Files.In("BACnet_Slave_SetAccess.xml")), std::nullopt);
    test::Write_File(state.Files.ParGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
    // 1000 rows are read; with one written object too, the two grids hold one object too many.
    test::Write_File(state.Files.In("BACnet_Slave_SetAccess.xml"), "<BACnet_to_Modbus><BACnet_in_Read>" + rows +
                                                                       "</BACnet_in_Read><BACnet_in_Write>" + row +
                                                                       "</BACnet_in_Write></BACnet_to_Modbus>");
    // The failure is on row 1 of the write grid, and its value is the row count of 1000 that
    // served as the limit.
    EXPECT_EQ(Check_BACnet_Slave_File(state, state.Files.In("BACnet_Slave_SetAccess.xml")),
              (Message{2332, "1", 2359, "1000"}));
}

// Two read rows and one write row. The leading space in " Analog Input" and the empty Bit and
// Mnemonic values come back unchanged, and so does the SW_VERSION comment.
TEST(BACnetSlave, FileRoundTripsWithBothSections) {
    const std::string file =
        "<BACnet_to_Modbus>"
        "<BACnet_in_Read><row Data_Type=\"Binary Input\" Eng_Unit=\"95\" Position=\"3\" Bit=\"5\" Length=\"1\" "
        "Swap=\"N\" Mnemonic=\"door\"/><row Data_Type=\" Analog Input\" Eng_Unit=\"62\" Position=\"4\" Bit=\"\" "
        "Length=\"4\" Swap=\"Y\" Mnemonic=\"\"/></BACnet_in_Read>"
        "<BACnet_in_Write><row Data_Type=\"Analog Output\" Eng_Unit=\"98\" Position=\"10\" Bit=\"\" Length=\"2\" "
        "Swap=\"N\" Mnemonic=\"set point\"/></BACnet_in_Write>"
        "</BACnet_to_Modbus><!--SW_VERSION = 1.001-->";
    TableData table(BACnet_Slave_Schema());
    Read_Table_Text(table, file, "BACnet_Slave_SetAccess.xml");
    EXPECT_EQ(table.Grid(0).Saved_Row_Count(), 2);
    EXPECT_EQ(table.Grid(1).Text(1, kBsMnemonic), "set point");
    EXPECT_EQ(Table_To_Xml(table), file);
}

// Both grids get the requested 1000 rows, key column 1 and 8 columns. They differ in their header
// and hint ids and in the section name.
TEST(BACnetSlave, ScheduleOfColumns) {
    const TableSchema schema = BACnet_Slave_Schema(1000);
    ASSERT_EQ(schema.grids.size(), 2u);
    for (const GridSchema& grid : schema.grids) {
        EXPECT_EQ(grid.dataRows, 1000);
        EXPECT_EQ(grid.keyColumn, 1);
        ASSERT_EQ(grid.columns.size(), 8u);
    }
    EXPECT_EQ(schema.grids[0].columns[kBsMnemonic].header, 2323);
    EXPECT_EQ(schema.grids[0].columns[kBsMnemonic].hint, 2367);
    EXPECT_EQ(schema.grids[1].columns[kBsObjectType].header, 2325);
    EXPECT_EQ(schema.grids[1].columns[kBsMnemonic].hint, 2374);
    EXPECT_EQ(schema.grids[1].section, "BACnet_in_Write");
}

}  // namespace
}  // namespace cs
