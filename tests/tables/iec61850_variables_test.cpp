/*
 * Builds variable grids from one known-good row and checks which Message, if any,
 * Controllo_Dati_Iec61850 returns for each broken cell. It also checks how such a message renders
 * through the default texts. Rows after the first blank name are skipped both by the check and by
 * XML saving. The position limit follows the byte count passed in, and the last test pins the
 * column layout of the schema.
 */
#include "tables/iec61850_variables.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Texts = std::vector<std::string>;

// An enabled row that passes every check; each case changes one or two cells of it.
const Texts kGood{"Y", "Var", "Int", "2", "N", "100", "", "None", "None", "N", "N", ""};

// Fills rows 1..row with kGood and then applies the changes to the last row only, so any message
// names that row ("3" by default). Duplicate names and positions in the rows above are therefore
// always present, and the check must tolerate them.
std::optional<Message> Check(const std::vector<std::pair<int, std::string>>& changes, int row = 3) {
    TableData table(Iec61850_Variables_Schema());
    for (int r = 1; r <= row; ++r) Fill_Row(table.Grid(0), r, kGood);
    for (const auto& [col, text] : changes) table.Grid(0).Set_Text(row, col, text);
    // Uses the full data array size and '.' as the decimal separator; a factor of "1,5" still
    // passes below with this separator.
    return Controllo_Dati_Iec61850(table.Grid(0), kIec61850_NByte_IN, '.');
}

TEST(Iec61850Variables, ChecksInOrderWithTheirMessages) {
    struct Case {
        std::vector<std::pair<int, std::string>> changes;
        std::optional<Message> expected;
    };
    // Each expected Message is text 929 and the row, then the failing check's text number with an
    // optional argument. The position bound "1437" is the byte count minus one, as the 100-byte
    // test below shows with "99". Position 1437 with length 4 still passes, because only the start
    // byte is compared with the array. When length and position are both bad, only the length
    // message comes back, so the checks run in a fixed order and stop at the first failure.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kIecLength, "0"}}, Message{929, "3", 941}},
        {{{kIecLength, "5"}}, Message{929, "3", 941}},
        {{{kIecLength, ""}}, Message{929, "3", 941}},
        {{{kIecLength, "1"}}, std::nullopt},
        {{{kIecLength, "4"}}, std::nullopt},
        {{{kIecPosition, "1437"}}, std::nullopt},
        {{{kIecPosition, "1437"}, {kIecLength, "4"}}, std::nullopt},  // only the first byte is held to the array
        {{{kIecPosition, "0"}}, std::nullopt},
        {{{kIecPosition, "1438"}}, Message{929, "3", 930, "1437"}},
        {{{kIecPosition, "-1"}}, Message{929, "3", 930, "1437"}},
        {{{kIecPosition, "abc"}}, Message{929, "3", 930, "1437"}},
        {{{kIecLength, "9"}, {kIecPosition, "abc"}}, Message{929, "3", 941}},  // only the first failure
        {{{kIecType, "Int"}, {kIecStartBit, ""}}, std::nullopt},
        {{{kIecType, "Digital (Bit)"}, {kIecStartBit, ""}}, Message{929, "3", 938}},
        {{{kIecType, "Digital (Bit)"}, {kIecStartBit, "  "}}, Message{929, "3", 938}},
        {{{kIecType, "Digital (Bit)"}, {kIecStartBit, "7"}}, std::nullopt},
        {{{kIecType, "digital (bit)"}, {kIecStartBit, ""}}, std::nullopt},   // case counts
        {{{kIecType, "Digital (Bit) "}, {kIecStartBit, ""}}, std::nullopt},  // blanks count
        {{{kIecConversion, ""}}, Message{929, "3", 939}},
        {{{kIecType, "Digital (Bit)"}, {kIecStartBit, "0"}, {kIecConversion, " "}}, Message{929, "3", 939}},
        {{{kIecType, "Digital (Bit)"}, {kIecStartBit, "0"}, {kIecLength, "0"}}, Message{929, "3", 941}},
        {{{kIecMultiplicationFactor, "none"}}, std::nullopt},
        {{{kIecMultiplicationFactor, "  NONE  "}}, std::nullopt},
        {{{kIecMultiplicationFactor, "1.5"}}, std::nullopt},
        {{{kIecMultiplicationFactor, "1,5"}}, std::nullopt},
        {{{kIecMultiplicationFactor, ""}}, Message{929, "3", 940}},
        {{{kIecMultiplicationFactor, "abc"}}, Message{929, "3", 940}},
        {{{kIecType, ""}}, std::nullopt},     // an empty type passes
        {{{kIecName, "Var"}}, std::nullopt},  // same name and position as the rows above
        // Disabled rows are not checked, whatever they hold; only exactly "Y" (trimmed) is enabled.
        {{{kIecEnable, "N"}, {kIecLength, "x"}, {kIecPosition, "x"}, {kIecConversion, ""}}, std::nullopt},
        {{{kIecEnable, ""}, {kIecLength, "x"}}, std::nullopt},
        {{{kIecEnable, "y"}, {kIecLength, "x"}}, std::nullopt},
        {{{kIecEnable, " Y "}, {kIecLength, "x"}}, Message{929, "3", 941}},
    };
    // The trace prints the change list, so a failure in this single shared EXPECT_EQ points to its
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.changes), c.expected);
    }
}

// The row text sits directly against the next part ("3!!"), so any spacing between parts comes
// from the default texts themselves and not from Render.
TEST(Iec61850Variables, MessageRendersWithNothingBetweenItsParts) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check({{kIecLength, "5"}})->Render(texts), "Error row 3!! Length must be between 1 and 4");
    EXPECT_EQ(Check({{kIecPosition, "1438"}})->Render(texts), "Error row 3!! Position must be between 0 and 1437");
}

// Row 1 stays empty, so row 2 is never reached even though its type is blank and its length and
// position are "x". The saved XML is only the empty root element followed by the version comment.
TEST(Iec61850Variables, RowsBelowABlankNameAreNeitherCheckedNorSaved) {
    TableData table(Iec61850_Variables_Schema());
    Fill_Row(table.Grid(0), 2, {"Y", "bad", "", "x", "", "x"});
    // Relies on the default byte count and separator arguments.
    EXPECT_EQ(Controllo_Dati_Iec61850(table.Grid(0)), std::nullopt);
    EXPECT_EQ(Table_To_Xml(table), "<IEC61850_Variables/><!--SW_VERSION = 1.000-->");
}

// With 100 bytes the highest allowed position is 99, so position 100 on row 1 fails and names "99"
// as the bound.
TEST(Iec61850Variables, ThePositionBoundFollowsNByteIn) {
    TableData table(Iec61850_Variables_Schema());
    Fill_Row(table.Grid(0), 1, kGood);
    table.Grid(0).Set_Text(1, kIecPosition, "100");
    EXPECT_EQ(Controllo_Dati_Iec61850(table.Grid(0), 100, '.'), (Message{929, "1", 930, "99"}));
}

// The schema has 13 columns while data rows fill 12, because column 0 holds row numbers; the key
// column 2 is the Name. Headers and widths are checked pairwise by index, and the type, start-bit
// and conversion combos are checked for their exact choices.
TEST(Iec61850Variables, ScheduleOfColumns) {
    const TableSchema schema = Iec61850_Variables_Schema();
    EXPECT_EQ(schema.root, "IEC61850_Variables");
    const GridSchema& grid = schema.grids.at(0);
    EXPECT_EQ(grid.dataRows, 50);
    EXPECT_EQ(grid.keyColumn, 2);
    const std::vector<int> headers{914, 915, 916, 917, 918, 919, 920, 932, 933, 934, 942, 943, 921};
    const std::vector<int> widths{40, 50, 250, 80, 65, 65, 80, 60, 75, 75, 45, 80, 128};
    ASSERT_EQ(grid.columns.size(), 13u);
    for (size_t col = 0; col < 13; ++col) {
        EXPECT_EQ(grid.columns[col].header, headers[col]) << col;
        EXPECT_EQ(grid.columns[col].width, widths[col]) << col;
    }
    EXPECT_EQ(grid.columns[kIecType].choices, Texts({"Int", "Float", "Digital (Bit)"}));
    EXPECT_EQ(grid.columns[kIecStartBit].choices, Texts({"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(grid.columns[kIecConversion].choices, Texts({"None", "Int to Float", "Float to Int"}));
    EXPECT_EQ(grid.columns[kIecMultiplicationFactor].kind, CellKind::EditableList);
}

}  // namespace
}  // namespace cs
