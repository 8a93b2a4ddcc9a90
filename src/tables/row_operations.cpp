/*
 * Row buttons and grid aids, working on a GridData alone: insert, delete, copy and paste of whole
 * rows, Enter navigation, header hints and recorded combo choices. Every loop here starts at
 * column 1, so the row-number column 0 is never moved or overwritten. Copy_Row fills a
 * RowClipboard and sets the Do_Copy flags. Check_Paste reads those flags before Paste_Row may run,
 * and it asks to overwrite a used row first.
 */
#include "tables/row_operations.h"

#include "foundation/helpers.h"
#include "foundation/text_table.h"
#include "tables/table_texts.h"

namespace cs {
namespace {

// A column shifts in Delete_Row unless the schema limits shifting to visible columns and this one
// is hidden.
bool Moves_With_Row(const GridData& grid, int col) {
    return !(grid.Schema().deleteShiftsVisibleOnly && grid.Hidden(col));
}

}  // namespace

void Insert_Row(GridData& grid, int row) {
    // Runs from the bottom up so each row is copied before it is overwritten. With 50 rows and row
    // 3, rows 49..3 land in 50..4, and row 50's old content is lost. With row equal to the last
    // row nothing moves.
    for (int k = grid.Data_Rows() - 1; k >= row; --k)
        for (int col = 1; col < grid.Column_Count(); ++col) grid.At(k + 1, col) = grid.At(k, col);
    // Every column is reset here, hidden ones included; Insert_Row does not consult
    // Moves_With_Row.
    for (int col = 1; col < grid.Column_Count(); ++col) grid.At(row, col) = grid.Reset_Cell(col);
}

Message Delete_Confirmation(const TableSchema& schema, int row) {
    return Message{schema.deleteConfirmText, std::to_string(row)};
}

void Delete_Row(GridData& grid, int row) {
    const int last = grid.Data_Rows();
    // Runs top down, copying row k+1 into k, so each source row is read before it is overwritten.
    for (int k = row; k < last; ++k)
        for (int col = 1; col < grid.Column_Count(); ++col)
            if (Moves_With_Row(grid, col)) grid.At(k, col) = grid.At(k + 1, col);
    for (int col = 1; col < grid.Column_Count(); ++col) {
        if (!Moves_With_Row(grid, col)) continue;
        // A box with a state of its own comes back as after a reset; every text, an Enable text included,
        // is emptied, so the freed row is not an enabled row.
        grid.At(last, col) = grid.Column(col).kind == CellKind::CheckState ? grid.Reset_Cell(col) : Cell{};
    }
}

void Copy_Row(TableData& table, size_t gridIndex, int row, RowClipboard& clipboard) {
    const GridData& grid = table.Grid(gridIndex);
    // Both vectors are cleared and refilled in parallel: entry i holds column i+1, and its flag
    // says whether it came from a check state.
    clipboard.cells.clear();
    clipboard.isCheckBox.clear();
    for (int col = 1; col < grid.Column_Count(); ++col) {
        const bool state = grid.Column(col).kind == CellKind::CheckState;
        // A check state is written as "Y" or "N", so the clipboard holds text only and Paste_Row
        // turns it back.
        clipboard.cells.push_back(state ? (grid.Checked(row, col) ? "Y" : "N") : grid.Text(row, col));
        clipboard.isCheckBox.push_back(state);
    }
    // Exactly one grid of the table ends with Do_Copy set, so a paste into another grid is
    // refused.
    for (size_t i = 0; i < table.grids.size(); ++i) table.Grid(i).Do_Copy = i == gridIndex;
}

bool Row_Is_Used(const GridData& grid, int row) {
    for (int col = 1; col < grid.Column_Count(); ++col) {
        if (grid.Column(col).Is_Check_Box()) continue;
        const std::string& text = grid.Text(row, col);
        // Without trimming, a cell of only spaces makes the row used.
        if (grid.Schema().usedTestTrims ? !Trim(text).empty() : !text.empty()) return true;
    }
    return false;
}

PasteCheck Check_Paste(const GridData& grid, int row, const RowClipboard& clipboard) {
    if (!grid.Do_Copy) return {Message{kTextNothingCopied}, false};
    // The clipboard skips column 0, so it must hold exactly Column_Count()-1 entries. A row from a
    // grid with a different column count is refused.
    if (static_cast<int>(clipboard.cells.size()) + 1 != grid.Column_Count())
        return {Message{kTextCopiedRowDoesNotFit}, false};
    return {std::nullopt, Row_Is_Used(grid, row)};
}

Message Overwrite_Question() { return Message{kTextOverwriteRow}; }

void Paste_Row(GridData& grid, int row, const RowClipboard& clipboard) {
    for (int col = 1; col < grid.Column_Count() && col <= static_cast<int>(clipboard.cells.size()); ++col) {
        const std::string& entry = clipboard.cells[col - 1];
        // Any entry other than "Y", "N" included, unticks the box.
        if (grid.Column(col).kind == CellKind::CheckState)
            grid.Set_Checked(row, col, entry == "Y");
        else
            grid.Set_Text(row, col, entry);
    }
}

std::optional<CellPosition> Enter_Jump_Target(const GridData& grid, int row, int col) {
    if (row < 1 || row > grid.Data_Rows() || col < 1 || col >= grid.Column_Count()) return std::nullopt;
    int first = 0;
    // Finds the leftmost shown column; if every column is hidden there is nowhere to jump.
    for (int c = 1; c < grid.Column_Count() && first == 0; ++c)
        if (!grid.Hidden(c)) first = c;
    if (first == 0) return std::nullopt;
    for (int c = col + 1; c < grid.Column_Count(); ++c)
        if (!grid.Hidden(c)) return CellPosition{row, c};
    // Past the last shown column the focus wraps to the next row. From row 50 of 50 it goes back
    // to row 1, in the first shown column.
    return CellPosition{row == grid.Data_Rows() ? 1 : row + 1, first};
}

std::vector<std::string> Make_Hint_List(const GridSchema& grid, const TextTable& texts) {
    std::vector<std::string> hints;
    for (size_t col = 1; col < grid.columns.size(); ++col)
        hints.push_back(grid.columns[col].hint == kNoText ? std::string() : texts[grid.columns[col].hint]);
    return hints;
}

std::string Header_Hint(const std::vector<std::string>& hintList, int row, int col) {
    if (row != 0 || col < 1 || col > static_cast<int>(hintList.size())) return {};
    return hintList[col - 1];
}

void Record_Combo_Choice(GridData& grid, int row, int col, int itemIndex) {
    // The index is kept only where the schema asks for it; other columns ignore it.
    if (grid.Column(col).recordsChoiceIndex) grid.At(row, col).choiceIndex = itemIndex;
}

}  // namespace cs
