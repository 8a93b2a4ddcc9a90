#include "tables/data_map.h"

#include <gtest/gtest.h>

#include "image/data_map_rows.h"
#include "tables/data_map_layouts.h"

namespace cs {
namespace {

class DataMapLayout : public ::testing::TestWithParam<test::MapLayout> {};

TEST_P(DataMapLayout, FindingsAndFreeRanges) {
    const DataMap map = Data_Map_Of_Text(test::Variables_File(GetParam().rows));
    EXPECT_EQ(Data_Map_Json(map), GetParam().json);
    EXPECT_EQ(map.Has_Faults(), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DataMapLayout, ::testing::ValuesIn(test::Map_Layouts()),
                         [](const auto& layout) { return std::string(layout.param.name); });

TEST(DataMap, SkippedRowsAreListedApartWithTheirRowNumbers) {
    const DataMap map = Data_Map_Of_Text(test::Variables_File(test::Variable_Row("N", "Off", "Int", "4", "0") +
                                                              test::Variable_Row("Y", "On", "Int", "2", "0") +
                                                              test::Variable_Row("y", "Lower", "Float", "4", "8")));
    ASSERT_EQ(map.notCompiled.size(), 2u);
    EXPECT_EQ(map.notCompiled[0].row, 1);
    EXPECT_EQ(map.notCompiled[1].row, 3);
    EXPECT_EQ(map.notCompiled[1].type, "Float");
    EXPECT_TRUE(map.findings.empty());  // the disabled row at the same bytes overlaps nothing
}

TEST(DataMap, ValuesAreTakenAsTheCompilerTakesThem) {
    // Type in any case with blanks; a missing or unreadable Position is byte 0; a Length that is not a
    // number holds no byte; a negative Position wraps as the device reads it, far past the end.
    const DataMap map = Data_Map_Of_Text(test::Variables_File(test::Variable_Row("Y", "F", " float ", "4", "abc") +
                                                              test::Variable_Row("Y", "E", "Int", "x", "7") +
                                                              test::Variable_Row("Y", "N", "Int", "2", "-1")));
    ASSERT_EQ(map.variables.size(), 3u);
    EXPECT_EQ(map.variables[0].type, "Float");
    EXPECT_EQ(map.variables[0].first, 0);
    EXPECT_FALSE(map.variables[1].Holds_Bytes());
    EXPECT_EQ(map.variables[2].first, 4294967295);
    ASSERT_EQ(map.findings.size(), 1u);
    EXPECT_EQ(map.findings[0], (MapFinding{FindingKind::Overrun, {3}, 4294967295, 4294967296}));
    EXPECT_EQ(map.Holders(2).size(), 1u);
    EXPECT_TRUE(map.Holders(7).empty());
}

TEST(DataMap, RowsInSeveralFindingsAreFoundByRow) {
    const DataMap map = Data_Map_Of_Text(test::Variables_File(test::Variable_Row("Y", "A", "Int", "4", "0") +
                                                              test::Variable_Row("Y", "B", "Int", "4", "2") +
                                                              test::Variable_Row("Y", "C", "Int", "4", "1436")));
    EXPECT_EQ(map.Findings_Of(1).size(), 1u);
    EXPECT_EQ(map.Findings_Of(2).size(), 1u);
    ASSERT_EQ(map.Findings_Of(3).size(), 1u);
    EXPECT_EQ(map.Findings_Of(3)[0]->kind, FindingKind::Overrun);
}

MapVariable Bytes(int row, int64_t first, int64_t last) {
    MapVariable var;
    var.row = row;
    var.first = first;
    var.last = last;
    return var;
}
MapVariable Bit(int row, int64_t position, int bit) {
    MapVariable var = Bytes(row, position, position);
    var.type = "Digital (Bit)";
    var.bit = bit;
    return var;
}

struct FreeCase {
    std::vector<MapVariable> variables;
    int64_t length;
    bool aligned;
    int ignoredRow;
    std::optional<int64_t> expected;
};

TEST(DataMap, NextFreePosition) {
    const std::vector<MapVariable> gap{Bytes(1, 0, 3), Bit(2, 5, 0)};  // byte 4 free, 5 holds a bit
    const std::vector<FreeCase> cases{
        {gap, 1, false, 0, 4},
        {gap, 2, false, 0, 6},
        {gap, 2, true, 0, 6},
        {gap, 3, false, 0, 6},
        {gap, 3, true, 0, 6},
        {gap, 4, false, 0, 6},
        {gap, 4, true, 0, 8},
        {gap, 4, true, 1, 0},  // the row being placed does not block itself
        {{}, 4, true, 0, 0},
        // Near the end: four bytes fit unaligned at 1434, but no multiple of 4 is free.
        {{Bytes(1, 0, 1433)}, 4, false, 0, 1434},
        {{Bytes(1, 0, 1433)}, 4, true, 0, std::nullopt},
        {{Bytes(1, 0, 1435)}, 4, false, 0, std::nullopt},
        {{Bytes(1, 0, 1437)}, 1, false, 0, std::nullopt},
        {{}, 0, false, 0, std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const FreeCase& c = cases[i];
        const DataMap map = Build_Data_Map(c.variables, {}, 1438);
        EXPECT_EQ(Next_Free_Position(map, c.length, c.aligned, c.ignoredRow), c.expected) << "case " << i;
    }
}

TEST(DataMap, NextFreeBitFillsBytesOfBitsFirst) {
    EXPECT_EQ(Next_Free_Bit(Build_Data_Map({}, {}, 1438)), (BitPlace{0, 0}));
    // Byte 6 holds bits 0 and 1: the next bit goes there, before the free bytes 4 and 5.
    const DataMap bits = Build_Data_Map({Bytes(1, 0, 3), Bit(2, 6, 0), Bit(3, 6, 1)}, {}, 1438);
    EXPECT_EQ(Next_Free_Bit(bits), (BitPlace{6, 2}));
    EXPECT_EQ(Next_Free_Bit(bits, 2), (BitPlace{6, 0}));
    // A row whose Start Bit is chosen keeps it: bit 1 is taken in byte 6, so the next free byte.
    EXPECT_EQ(Next_Free_Bit(bits, 0, 1), (BitPlace{4, 1}));
    EXPECT_EQ(Next_Free_Bit(bits, 0, 5), (BitPlace{6, 5}));
    // A bit read from a word is not a byte of bits: the next free byte is taken.
    const DataMap shared = Build_Data_Map({Bytes(1, 0, 3), Bit(2, 1, 0)}, {}, 1438);
    EXPECT_EQ(Next_Free_Bit(shared), (BitPlace{4, 0}));
    // Eight bits fill byte 0, so the next is byte 1.
    std::vector<MapVariable> full;
    for (int b = 0; b < 8; ++b) full.push_back(Bit(b + 1, 0, b));
    EXPECT_EQ(Next_Free_Bit(Build_Data_Map(full, {}, 1438)), (BitPlace{1, 0}));
    EXPECT_EQ(Next_Free_Bit(Build_Data_Map({Bytes(1, 0, 1437)}, {}, 1438)), std::nullopt);
}

}  // namespace
}  // namespace cs
