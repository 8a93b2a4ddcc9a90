/*
 * Checks Gap_Failure, which refuses a table when a blank-key row lies above a row that differs
 * from its reset state. The refusal is a Message holding text 1130, the first such row number and
 * text 1131. With pages, the rendered message begins with the page name.
 */
#include "tables/table_gaps.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/iec61850_variables.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;

// A row counts as holding data once any cell differs from reset: only an unticked Enable, only a
// Type or only a mnemonic is enough. The refused number is the first blank row above it.
TEST(TableGaps, ABlankRowAboveRowsHoldingDataIsRefusedByNumber) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::vector<std::string>>> rows;  // row number, texts from column 1
        std::optional<int> refusedRow;
    } cases[] = {
        {"no rows", {}, std::nullopt},
        {"rows without a gap", {{1, {"Y", "a"}}, {2, {"Y", "b"}}}, std::nullopt},
        {"a named row below a blank one", {{1, {"Y", "a"}}, {3, {"Y", "c"}}}, 2},
        {"a blank first row", {{2, {"Y", "b"}}}, 1},
        {"a row with only a mnemonic below",
         {{1, {"Y", "a"}}, {5, {"Y", "", "Int", "", "", "", "", "", "", "", "", "m"}}},
         2},
        {"a row with only its type changed below", {{1, {"Y", "a"}}, {4, {"Y", "", "Float"}}}, 2},
        {"an unticked row below", {{1, {"Y", "a"}}, {4, {"N"}}}, 2},
    };
    for (const auto& c : cases) {
        TableData table(Iec61850_Variables_Schema());
        for (const auto& [row, texts] : c.rows) Fill_Row(table.Grid(0), row, texts);
        const std::optional<Message> failure = Gap_Failure(table);
        if (!c.refusedRow) {
            EXPECT_EQ(failure, std::nullopt) << c.what;
        } else {
            EXPECT_EQ(failure, (Message{1130, std::to_string(*c.refusedRow), 1131})) << c.what;
        }
    }
}

TEST(TableGaps, MessageRendersAndNamesThePageOfATableWithPages) {
    TextTable texts;
    texts.Load_Default_Texts();
    TableData table(test::Two_Grid_Schema());
    Fill_Row(table.Grid(1), 3, {"7"});
    const std::optional<Message> failure = Gap_Failure(table);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Render(texts),
              texts[1215] + ": Error row 1!! The row is empty but rows below it hold data: fill it or delete it");
    // A key of blanks is kept where keys are not trimmed: no gap.
    table.Grid(1).Set_Text(1, 1, " ");
    table.Grid(1).Set_Text(2, 1, " ");
    EXPECT_EQ(Gap_Failure(table), std::nullopt);
}

}  // namespace
}  // namespace cs
