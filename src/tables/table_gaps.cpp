#include "tables/table_gaps.h"

#include <string>

#include "foundation/helpers.h"

namespace cs {
namespace {

constexpr int kGapRowText = 1130;  // "Error row "
constexpr int kGapText = 1131;     // "!! The row is empty but rows below it hold data: ..."

}  // namespace

bool Row_Holds_Data(const GridData& grid, int row) {
    if (!grid.Key_Is_Blank(row)) return true;
    for (int col = 1; col < grid.Column_Count(); ++col) {
        if (grid.Column(col).attribute.empty()) continue;
        const Cell& cell = grid.At(row, col);
        const Cell reset = grid.Reset_Cell(col);
        // A cell left empty holds nothing, even where a fresh row has a default (the row freed by a delete).
        if (cell.checked != reset.checked || (cell.text != reset.text && !Trim(cell.text).empty())) return true;
    }
    return false;
}

std::optional<Message> Gap_Failure(const TableData& table) {
    for (const GridData& grid : table.grids) {
        const int blank = grid.Saved_Row_Count() + 1;
        for (int row = blank + 1; row <= grid.Data_Rows(); ++row) {
            if (!Row_Holds_Data(grid, row)) continue;
            Message message{kGapRowText, std::to_string(blank), kGapText};
            if (table.grids.size() > 1 && grid.Schema().pageCaption != kNoText)
                message.parts.insert(message.parts.begin(), {grid.Schema().pageCaption, std::string(": ")});
            return message;
        }
    }
    return std::nullopt;
}

}  // namespace cs
