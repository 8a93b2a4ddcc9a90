/*
 * Defines the slave-name grid of up to 64 rows keyed on ID, and checks every saved row, since
 * there is no Enable column. For each row the ID range is checked first, then duplicates. The Name
 * column sits at index 2, matching kNamesName.
 */
#include "family/dnet_names_table.h"

#include <map>

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

enum DNetNamesColumn { kNamesId = 1, kNamesName };

}  // namespace

TableSchema DNet_Names_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 64;
    grid.keyColumn = kNamesId;
    grid.columns = {
        RowNumberColumn(3014),
        TextColumn(3015, "ID", 60, 3019, kLightCyan),
        TextColumn(3018, "Name", 250, 3022),
    };
    return TableSchema{.root = "DNET_Names", .version = "1.000", .deleteConfirmText = 3028, .grids = {grid}};
}

std::optional<Message> DNet_Names_Check(const TableData& table) {
    constexpr int kPrefix = 3023;
    const GridData& grid = table.Grid(0);
    std::map<int64_t, int> rowOfId;
    for (int row = 1; row <= grid.Saved_Row_Count(); ++row) {
        // Only IDs that pass the range check reach the map.
        if (!Cell_In_Range(grid, row, kNamesId, 0, 63)) return Row_Error(kPrefix, row, 3024);
        const auto [first, added] = rowOfId.emplace(Str_To_Int_Def(grid.Text(row, kNamesId), -1), row);
        // first->second is the row that first held this ID. For example, ID 7 in rows 2 and 5
        // yields a message naming row 5 and then row 2.
        if (!added) return Message{kPrefix, std::to_string(row), 3027, std::to_string(first->second)};
    }
    return std::nullopt;
}

}  // namespace cs
