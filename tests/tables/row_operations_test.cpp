/*
 * Tests the row editing helpers on the variable grid, the certificate grid and the two-grid test
 * schema. Inserting or deleting shifts rows within a fixed row count, and the freed row is reset
 * in a way that depends on the grid's kind. Copy and paste go through a RowClipboard, and each
 * grid's Do_Copy flag decides whether a paste is allowed at all. Enter-key navigation, header
 * hints and combo choice recording are covered at the end.
 */
#include "tables/row_operations.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

using test::Fill_Row;
using test::Row_Texts;
using Texts = std::vector<std::string>;

// kResetVariable is what an inserted variable row holds: Enable "Y" and every other cell empty.
// kEmptyVariable is the row cleared at the bottom after a delete, where Enable is empty as well.
const Texts kResetVariable{"Y", "", "", "", "", "", "", "", "", "", "", ""};
const Texts kEmptyVariable{"", "", "", "", "", "", "", "", "", "", "", ""};

// A variable table whose rows 1..count hold "v<row>" as name.
TableData Variables_With_Names(int count) {
    TableData table(Iec61850_Variables_Schema());
    // Only Enable ("N"), Name and Type are filled; the other cells of each row stay empty.
    for (int row = 1; row <= count; ++row) Fill_Row(table.Grid(0), row, {"N", "v" + std::to_string(row), "Int"});
    return table;
}

// With all 50 rows filled, inserting at 3 moves v3..v49 down to rows 4..50 and v50 is lost. Column
// 0 keeps its row numbers and does not move with the data.
TEST(RowOperations, InsertShiftsDownDropsTheLastRowAndStartsAFreshRow) {
    TableData table = Variables_With_Names(50);
    GridData& grid = table.Grid(0);
    Insert_Row(grid, 3);
    EXPECT_EQ(grid.Text(2, kIecName), "v2");
    EXPECT_EQ(Row_Texts(grid, 3), kResetVariable);
    EXPECT_EQ(grid.Text(4, kIecName), "v3");
    EXPECT_EQ(grid.Text(50, kIecName), "v49");
    EXPECT_EQ(grid.Text(50, 0), "50");  // row numbers stay
}

// Inserting at row 50 shifts nothing; the previous last row is simply reset.
TEST(RowOperations, InsertAtTheLastRowOnlyReinitialisesIt) {
    TableData table = Variables_With_Names(50);
    Insert_Row(table.Grid(0), 50);
    EXPECT_EQ(table.Grid(0).Text(49, kIecName), "v49");
    EXPECT_EQ(Row_Texts(table.Grid(0), 50), kResetVariable);
}

// The certificate grid has 10 rows. The new row comes in ticked ("Y"), and the "N" states of the
// shifted rows move along with their certificates.
TEST(RowOperations, InsertInTheCertificateGridTicksTheNewRowAndCarriesStates) {
    TableData table(TLS_Known_Cert_Schema());
    GridData& grid = table.Grid(0);
    for (int row = 1; row <= 10; ++row) Fill_Row(grid, row, {"N", "c" + std::to_string(row), ""});
    Insert_Row(grid, 1);
    EXPECT_EQ(Row_Texts(grid, 1), Texts({"Y", "", ""}));
    EXPECT_EQ(Row_Texts(grid, 2), Texts({"N", "c1", ""}));
    EXPECT_EQ(Row_Texts(grid, 10), Texts({"N", "c9", ""}));  // the tenth certificate is gone
}

// Deleting row 2 moves v3..v50 up one row and clears row 50 completely, Enable included.
TEST(RowOperations, DeleteShiftsUpAndClearsTheLastRowByKindOfGrid) {
    TableData variables = Variables_With_Names(50);
    Delete_Row(variables.Grid(0), 2);
    EXPECT_EQ(variables.Grid(0).Text(2, kIecName), "v3");
    EXPECT_EQ(variables.Grid(0).Text(49, kIecName), "v50");
    EXPECT_EQ(Row_Texts(variables.Grid(0), 50), kEmptyVariable);  // Enable empty too: not an enabled row
    // A name typed there later is saved with the empty Enable and is not checked.
    Fill_Row(variables.Grid(0), 50, {"", "late", "Int", "99"});
    // The late row is saved with an empty Enable, yet the check passes, because only rows whose
    // Enable is exactly "Y" are checked.
    EXPECT_NE(Table_To_Xml(variables).find("<row Enable=\"\" Name=\"late\""), std::string::npos);
    EXPECT_EQ(Controllo_Dati_Iec61850(variables.Grid(0)), std::nullopt);

    TableData certificates(TLS_Known_Cert_Schema());
    for (int row = 1; row <= 10; ++row) Fill_Row(certificates.Grid(0), row, {"N", "c" + std::to_string(row), "m"});
    // In the certificate grid the cleared last row comes back ticked, matching a freshly inserted
    // row.
    Delete_Row(certificates.Grid(0), 10);  // the last row: cleared, nothing moves
    EXPECT_EQ(Row_Texts(certificates.Grid(0), 9), Texts({"N", "c9", "m"}));
    EXPECT_EQ(Row_Texts(certificates.Grid(0), 10), Texts({"Y", "", ""}));
}

// Only visible columns shift. Row 2 takes id3 but keeps m2, and row 4 loses its ID while keeping
// m4.
TEST(RowOperations, DeleteInAVisibleOnlyGridLeavesHiddenColumnsInPlace) {
    TableData table(test::Two_Grid_Schema());
    GridData& grid = table.Grid(1);  // columns: 1 ID, 2 Mnemonic (hidden)
    for (int row = 1; row <= 4; ++row) Fill_Row(grid, row, {"id" + std::to_string(row), "m" + std::to_string(row)});
    Delete_Row(grid, 2);
    EXPECT_EQ(Row_Texts(grid, 2), Texts({"id3", "m2"}));
    EXPECT_EQ(Row_Texts(grid, 4), Texts({"", "m4"}));

    // Once column 2 is shown it shifts too, so deleting row 1 brings row 2's id3 and m2 up into
    // it.
    grid.Set_Hidden(2, false);
    Delete_Row(grid, 1);
    EXPECT_EQ(Row_Texts(grid, 1), Texts({"id3", "m2"}));
}

// Each table has its own confirmation text (931 for variables, 821 for certificates), with the row
// number as the argument.
TEST(RowOperations, DeleteConfirmationNamesTheRow) {
    EXPECT_EQ(Delete_Confirmation(Iec61850_Variables_Schema(), 7), (Message{931, "7"}));
    EXPECT_EQ(Delete_Confirmation(TLS_Known_Cert_Schema(), 2), (Message{821, "2"}));
}

// Check_Paste reports a refusal or an overwrite question. It refuses with 1102 while the grid's
// Do_Copy is unset, and with 1101 when the clipboard's cell count differs from the grid's 12
// columns. It asks before overwriting row 2, which holds v2, but not row 5, which is empty.
TEST(RowOperations, PasteRefusalsAndTheOverwriteQuestion) {
    TableData table = Variables_With_Names(2);
    GridData& grid = table.Grid(0);
    RowClipboard clipboard;

    // Nothing copied since the window was shown.
    EXPECT_EQ(Check_Paste(grid, 5, clipboard).refusal, Message{1102});

    // Copy_Row takes the whole table and a grid index, so it can set this grid's flag and clear
    // the flags of the other grids.
    Copy_Row(table, 0, 1, clipboard);
    EXPECT_TRUE(grid.Do_Copy);
    EXPECT_EQ(clipboard.cells.size(), 12u);
    EXPECT_FALSE(Check_Paste(grid, 5, clipboard).refusal);
    EXPECT_FALSE(Check_Paste(grid, 5, clipboard).askOverwrite);
    EXPECT_TRUE(Check_Paste(grid, 2, clipboard).askOverwrite);

    RowClipboard shorter = clipboard;
    shorter.cells.pop_back();
    EXPECT_EQ(Check_Paste(grid, 5, shorter).refusal, Message{1101});

    // Reset clears Do_Copy, so a clipboard filled before the window was shown again is refused.
    grid.Reset();  // the window shown again
    EXPECT_EQ(Check_Paste(grid, 5, clipboard).refusal, Message{1102});
}

// Check-box columns never make a row count as used. The variable grid trims blanks, so "   "
// leaves its row unused, while the certificate grid counts "  " as used.
TEST(RowOperations, RowUsedTestIgnoresCheckBoxesAndTrimsByKindOfGrid) {
    TableData variables(Iec61850_Variables_Schema());
    GridData& grid = variables.Grid(0);
    grid.Set_Text(1, kIecEnable, "N");
    grid.Set_Text(1, kIecSwap, "Y");
    EXPECT_FALSE(Row_Is_Used(grid, 1));  // only check boxes: no question
    grid.Set_Text(1, kIecMnemonic, "   ");
    EXPECT_FALSE(Row_Is_Used(grid, 1));
    grid.Set_Text(1, kIecMnemonic, " x ");
    EXPECT_TRUE(Row_Is_Used(grid, 1));

    TableData certificates(TLS_Known_Cert_Schema());
    certificates.Grid(0).Set_Checked(1, kCertEnable, false);
    EXPECT_FALSE(Row_Is_Used(certificates.Grid(0), 1));
    certificates.Grid(0).Set_Text(1, kCertMnemonic, "  ");
    EXPECT_TRUE(Row_Is_Used(certificates.Grid(0), 1));  // blanks count as used here
}

// Pasting does not consume the clipboard: both target rows get the same twelve texts and the
// clipboard is unchanged.
TEST(RowOperations, CopyPasteTwiceGivesBothRowsTheCopy) {
    TableData table(Iec61850_Variables_Schema());
    GridData& grid = table.Grid(0);
    const Texts row1{"N", "Temp", "Float", "4", "Y", "10", "", "None", "1,5", "N", "Y", "boiler"};
    Fill_Row(grid, 1, row1);
    RowClipboard clipboard;
    Copy_Row(table, 0, 1, clipboard);
    Paste_Row(grid, 3, clipboard);
    Paste_Row(grid, 7, clipboard);
    EXPECT_EQ(Row_Texts(grid, 3), row1);
    EXPECT_EQ(Row_Texts(grid, 7), row1);
    EXPECT_EQ(clipboard.cells, row1);
}

// The certificate Enable is a real check box whose text reads empty. The clipboard stores its
// state as "N" with an isCheckBox mark, and Paste_Row uses that mark to restore the unticked box.
TEST(RowOperations, CertificateCopyCarriesTheEnableStateWithItsMark) {
    TableData table(TLS_Known_Cert_Schema());
    GridData& grid = table.Grid(0);
    Fill_Row(grid, 1, {"N", "CERT", "m"});
    RowClipboard clipboard;
    Copy_Row(table, 0, 1, clipboard);
    EXPECT_EQ(clipboard.cells, Texts({"N", "CERT", "m"}));
    EXPECT_EQ(clipboard.isCheckBox, std::vector<bool>({true, false, false}));
    Paste_Row(grid, 4, clipboard);
    EXPECT_FALSE(grid.Checked(4, kCertEnable));
    EXPECT_EQ(grid.Text(4, kCertEnable), "");
    EXPECT_EQ(grid.Text(4, kCertCertificate), "CERT");
}

// Only one grid of a table holds Do_Copy at a time. The second copy takes both columns of grid 1,
// the hidden Mnemonic included.
TEST(RowOperations, CopyingOnOnePageClearsTheOtherPagesFlag) {
    TableData table(test::Two_Grid_Schema());
    RowClipboard clipboard;
    Copy_Row(table, 0, 1, clipboard);
    EXPECT_TRUE(table.Grid(0).Do_Copy);
    Copy_Row(table, 1, 1, clipboard);
    EXPECT_FALSE(table.Grid(0).Do_Copy);
    EXPECT_TRUE(table.Grid(1).Do_Copy);
    EXPECT_EQ(clipboard.cells.size(), 2u);  // hidden columns included
}

// Enter moves one column right and wraps from column 12 to column 1 of the next row. From the last
// cell (50,12) it goes back to (1,1). The header row 0 and the row-number column 0 give no target.
TEST(RowOperations, EnterJumpTargets) {
    TableData table(Iec61850_Variables_Schema());
    const GridData& grid = table.Grid(0);
    struct Case {
        int row, col;
        std::optional<CellPosition> target;
    };
    const std::vector<Case> cases{
        {1, 1, CellPosition{1, 2}},   {4, 11, CellPosition{4, 12}}, {4, 12, CellPosition{5, 1}},
        {50, 12, CellPosition{1, 1}}, {0, 3, std::nullopt},         {3, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Enter_Jump_Target(grid, c.row, c.col), c.target) << c.row << "," << c.col;

    // Hidden columns are skipped, so in grid 0 column 2 jumps to 4. In grid 1 column 1 is the last
    // shown column, and row 4 is its last row, so the jump wraps to (1,1).
    TableData family(test::Two_Grid_Schema());  // read grid: column 3 hidden
    EXPECT_EQ(Enter_Jump_Target(family.Grid(0), 1, 2), (CellPosition{1, 4}));
    EXPECT_EQ(Enter_Jump_Target(family.Grid(1), 4, 1), (CellPosition{1, 1}));  // last shown column, last row
}

// Make_Hint_List returns one hint per data column, taken from the listed text numbers in column
// order.
TEST(RowOperations, HeaderHintsComeFromTheHintListByColumn) {
    TextTable texts;
    texts.Load_Default_Texts();
    const std::vector<std::string> hints = Make_Hint_List(Iec61850_Variables_Schema().grids[0], texts);
    ASSERT_EQ(hints.size(), 12u);
    const std::vector<int> numbers{922, 923, 924, 925, 926, 927, 935, 936, 937, 944, 945, 928};
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(hints[i], texts[numbers[i]]);

    // Header_Hint gives hints[col-1] only in header row 0 and for columns 1..12. A data row,
    // column 0 and column 13 give an empty hint.
    EXPECT_EQ(Header_Hint(hints, 0, 2), hints[1]);
    EXPECT_EQ(Header_Hint(hints, 0, 2), "Insert the Name of IEC61850 Variable");
    EXPECT_EQ(Header_Hint(hints, 3, 2), "");  // data cell
    EXPECT_EQ(Header_Hint(hints, 0, 0), "");  // row-number column
    EXPECT_EQ(Header_Hint(hints, 0, 13), "");
}

// Column 3 of grid 0 records the chosen index (1). Column 2 does not ask for it and keeps -1.
TEST(RowOperations, ComboChoiceIsRecordedOnlyWhereTheColumnAsksForIt) {
    TableData table(test::Two_Grid_Schema());
    Record_Combo_Choice(table.Grid(0), 2, 3, 1);
    EXPECT_EQ(table.Grid(0).At(2, 3).choiceIndex, 1);
    Record_Combo_Choice(table.Grid(0), 2, 2, 1);
    EXPECT_EQ(table.Grid(0).At(2, 2).choiceIndex, -1);
}

}  // namespace
}  // namespace cs
