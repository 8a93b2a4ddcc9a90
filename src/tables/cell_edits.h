#pragma once
#include <optional>
#include <string>

#include "tables/table_data.h"

namespace cs {

// Edits of one cell made from the keyboard without opening its editor (paste, clear), on the grid content
// alone. Rows are numbered from 1.

// A one-line cell holds at most what its line editor takes.
inline constexpr size_t kOneLineCellLimit = 32767;

// True for the cells whose text the user edits: free text and lists; false for the row number and the
// check boxes.
bool Cell_Takes_Text(const GridData& grid, int col);

// What a paste of `clipboard` puts into a cell of that column, or nothing when the cell refuses it:
// a check box or the row number; a pick list takes one of its choices (letter case aside, written as
// the choice is); one-line cells take the first line, up to their limit; a multi-line cell the text
// as it is.
std::optional<std::string> Pasted_Cell_Text(const GridData& grid, int col, const std::string& clipboard);

}  // namespace cs
