/*
 * Defines the J1939 receive grid and its OK check. Check_Row tests one row's cells in a fixed
 * order and stops at the first failure. Receive_J1939_Check runs it over every saved row through
 * Check_Packed_Rows, which also sums the Number Bytes column against the data array.
 */
#include "family/j1939_receive_table.h"

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {

// Headers run from 3214 to 3224 and hints from 3225 to 3234. The PGN key column is matched
// untrimmed.
TableSchema Receive_J1939_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 512;
    grid.keyColumn = kRecJ1939Pgn;
    grid.keyTrimmed = false;
    grid.columns = {
        RowNumberColumn(3214),
        PickColumn(3215, "DP", 45, 3225, {"0", "1"}, kLightGreen),
        TextColumn(3216, "PGN", 80, 3226, kLightCyan),
        TextColumn(3217, "SA", 60, 3227, kLightGreen),
        FlagColumn(3218, "TP", 45, 3228, kLightYellow),
        TextColumn(3219, "TP_Start", 75, 3229, kLightPink),
        TextColumn(3220, "TP_NByte", 90, 3230, kLightPink),
        FlagColumn(3221, "Delete", 50, 3231, kLightYellow),
        FlagColumn(3222, "OnRequest", 75, 3232, kLightBlue),
        TextColumn(3223, "OnReq_Time", 90, 3233, kLightBlue),
        TextColumn(3224, "Mnemonic", 150, 3234),
    };
    return TableSchema{.root = "Receive_J1939", .version = "1.000", .deleteConfirmText = 3243, .grids = {grid}};
}

namespace {

constexpr int kPrefix = 3235;

std::optional<Message> Check_Row(const GridData& grid, int row) {
    // The order of these tests decides which text a row with several faults shows.
    if (!Cell_In_Range(grid, row, kRecJ1939DataPage, 0, 1)) return Row_Error(kPrefix, row, 3241);
    // The PGN may be written in decimal or hex, for example "0xFEF1".
    if (!Id_Cell_In_Range(grid, row, kRecJ1939Pgn, 0, 0xFFFF)) return Row_Error(kPrefix, row, 3236);
    if (!Cell_In_Range(grid, row, kRecJ1939SourceAddress, 0, 239)) return Row_Error(kPrefix, row, 3237);
    if (!Cell_In_Range(grid, row, kRecJ1939StartByte, 0, kJ1939MaxMessageBytes)) return Row_Error(kPrefix, row, 3238);
    if (!Cell_In_Range(grid, row, kRecJ1939NumberBytes, 1, kJ1939MaxMessageBytes)) return Row_Error(kPrefix, row, 3239);
    // Both parts already passed their range tests, so the default 0 is never used here. Example:
    // Start 8 and Number 10 give end 18.
    const int64_t end =
        Str_To_Int_Def(grid.Text(row, kRecJ1939StartByte), 0) + Str_To_Int_Def(grid.Text(row, kRecJ1939NumberBytes), 0);
    if (end > kJ1939MaxMessageBytes) return Row_Error(kPrefix, row, 3240);
    // Without the transport protocol the group arrives in one frame of 8 bytes.
    if (!Cell_Ticked(grid, row, kRecJ1939Transport) && end > kJ1939FrameBytes) return Row_Error(kPrefix, row, 3244);
    // The request time is tested only when On Request is ticked; otherwise its cell may hold
    // anything.
    if (Cell_Ticked(grid, row, kRecJ1939OnRequest) &&
        !Cell_In_Range(grid, row, kRecJ1939RequestTime, 1, kJ1939MaxRequestTimeMs))
        return Row_Error(kPrefix, row, 3242);
    return std::nullopt;
}

}  // namespace

std::optional<Message> Receive_J1939_Check(const TableData& table) {
    const GridData& grid = table.Grid(0);
    // Only the table's first grid is checked. A running Number Bytes total above 1438 fails at
    // that row with text 3245.
    return Check_Packed_Rows(
        grid, [&grid](int row) { return Check_Row(grid, row); }, kRecJ1939NumberBytes, kPrefix, 3245);
}

}  // namespace cs
