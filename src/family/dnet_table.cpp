/*
 * Defines the DeviceNet network grid, checks it, and turns its rows into the DNetSlave list the
 * offset file is built on. The check walks every saved row, since there is no Enable column.
 * DNet_Slaves builds its list without that check, so it must cope with any cell text.
 */
#include "family/dnet_table.h"

#include <map>

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {

TableSchema DNet_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 64;
    grid.keyColumn = kDNetId;
    grid.keyTrimmed = false;
    // Column order here must match the kDNet column values used by the check and by DNet_Slaves.
    grid.columns = {
        RowNumberColumn(3014),
        TextColumn(3015, "ID", 60, 3019, kLightCyan),
        TextColumn(3016, "NB_IN", 110, 3020, kLightGreen),
        TextColumn(3017, "NB_OUT", 110, 3021, kLightGreen),
        TextColumn(3018, "Mnemonic", 250, 3022),
    };
    return TableSchema{.root = "DNET_Net", .version = "1.000", .deleteConfirmText = 3028, .grids = {grid}};
}

std::optional<Message> DNet_Check(const TableData& table) {
    constexpr int kPrefix = 3023;
    const GridData& grid = table.Grid(0);
    std::map<int64_t, int> rowOfId;
    const int rows = grid.Saved_Row_Count();
    // The checks run in order: ID range, NB_IN, NB_OUT, then duplicate ID. A row failing several
    // reports only the first.
    for (int row = 1; row <= rows; ++row) {
        if (!Cell_In_Range(grid, row, kDNetId, 0, kDNetLastId)) return Row_Error(kPrefix, row, 3024);
        if (!Cell_In_Range(grid, row, kDNetNbIn, 0, kDNetMaxBytes)) return Row_Error(kPrefix, row, 3025);
        if (!Cell_In_Range(grid, row, kDNetNbOut, 0, kDNetMaxBytes)) return Row_Error(kPrefix, row, 3026);
        // Range checks come first, so only valid IDs are compared. For example, ID 12 in rows 1
        // and 4 names row 4 and then row 1.
        const auto [first, added] = rowOfId.emplace(Str_To_Int_Def(grid.Text(row, kDNetId), -1), row);
        if (!added) return Message{kPrefix, std::to_string(row), 3027, std::to_string(first->second)};
    }
    return std::nullopt;
}

std::vector<DNetSlave> DNet_Slaves(const TableData& network) {
    const GridData& grid = network.Grid(0);
    // Text that is not a number falls to the default 0, and a count outside 0 to kDNetMaxBytes
    // also becomes 0. So "-3" or "abc" gives a slave with no bytes in that direction.
    auto byteCount = [&](int row, int col) {
        const int64_t count = Str_To_Int_Def(grid.Text(row, col), 0);
        return count >= 0 && count <= kDNetMaxBytes ? static_cast<int>(count) : 0;
    };
    std::vector<DNetSlave> slaves;
    const int rows = grid.Saved_Row_Count();
    // Every saved row becomes a slave, even one DNet_Check would reject. ID and Mnemonic are kept
    // untrimmed.
    for (int row = 1; row <= rows; ++row)
        slaves.push_back(DNetSlave{grid.Text(row, kDNetId), byteCount(row, kDNetNbIn), byteCount(row, kDNetNbOut),
                                   grid.Text(row, kDNetMnemonic)});
    return slaves;
}

}  // namespace cs
