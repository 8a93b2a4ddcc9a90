#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

class TextTable;

// The row buttons and grid aids of every table window, on the grid content alone. Rows are numbered
// from 1; the number of rows never changes.

// Rows row..N-1 move down by one (every column from 1), the last row's content is dropped, and row
// becomes a fresh row (Enable ticked, everything else empty).
void Insert_Row(GridData& grid, int row);

// "Are you sure to delete the Row number " + row, asked before Delete_Row.
Message Delete_Confirmation(const TableSchema& schema, int row);
// Rows row+1..N move up by one and the last row is cleared: empty texts (an Enable kept as text too), boxes
// with a state of their own as after a reset. Grids that shift visible columns only leave hidden ones alone.
void Delete_Row(GridData& grid, int row);

// Copies the row's columns 1..last into the clipboard and sets that grid's copied-row flag; the other
// grids of the window lose theirs.
void Copy_Row(TableData& table, size_t gridIndex, int row, RowClipboard& clipboard);

// What a paste onto the row needs before it may go on: a refusal (texts 1102, 1101), or the overwrite
// question (text 1100) when the row is used.
struct PasteCheck {
    std::optional<Message> refusal;
    bool askOverwrite = false;
};
PasteCheck Check_Paste(const GridData& grid, int row, const RowClipboard& clipboard);
Message Overwrite_Question();
// A row is used when a column from 1 that is not a check box holds text (trimmed where the grid says so).
bool Row_Is_Used(const GridData& grid, int row);
// Puts the clipboard over the row: texts, and check boxes with a state of their own ticked for "Y".
void Paste_Row(GridData& grid, int row, const RowClipboard& clipboard);

// Where Enter moves the focus from a cell when the jump option is on: the next shown column to the right,
// after the last one column 1 of the next row, after the last row row 1. Nothing outside the data cells.
struct CellPosition {
    int row = 0;
    int col = 0;
    bool operator==(const CellPosition&) const = default;
};
std::optional<CellPosition> Enter_Jump_Target(const GridData& grid, int row, int col);

// The header hints of a grid, one per column from 1 in column order (entry 0 is column 1).
std::vector<std::string> Make_Hint_List(const GridSchema& grid, const TextTable& texts);
// The hint of a cell: only header cells of columns from 1 have one.
std::string Header_Hint(const std::vector<std::string>& hintList, int row, int col);

// A combo cell's choice changed: columns that record it keep the chosen item's index in the cell.
void Record_Combo_Choice(GridData& grid, int row, int col, int itemIndex);

}  // namespace cs
