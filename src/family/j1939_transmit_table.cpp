/*
 * Defines the J1939 transmit grid and its OK check. Check_Row tests one row's cells in column
 * order and stops at the first failure. Transmit_J1939_Check runs it over every saved row through
 * Check_Packed_Rows, which also sums Num Byte against the data array.
 */
#include "family/j1939_transmit_table.h"

#include "family/frame_checks.h"

namespace cs {

TableSchema Transmit_J1939_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 512;
    // Priority is the key column and is matched untrimmed, so a Priority of blanks still makes a
    // saved row.
    grid.keyColumn = kTraJ1939Priority;
    grid.keyTrimmed = false;
    grid.columns = {
        RowNumberColumn(3314),
        TextColumn(3315, "Priority", 60, 3325, kLightCyan),
        PickColumn(3316, "DP", 45, 3326, {"0", "1"}, kLightGreen),
        TextColumn(3317, "PGN", 80, 3327, kLightGreen),
        TextColumn(3318, "SA", 60, 3328, kLightGreen),
        TextColumn(3319, "TP_NByte", 70, 3329, kLightPink),
        FlagColumn(3320, "On_Request", 75, 3330, kLightYellow),
        FlagColumn(3321, "On_Data_Change", 100, 3331, kLightYellow),
        FlagColumn(3322, "On_Timer", 65, 3332, kLightYellow),
        TextColumn(3323, "SendTimer", 80, 3333, kLightYellow),
        TextColumn(3324, "Mnemonic", 150, 3334),
    };
    return TableSchema{.root = "Transmit_J1939", .version = "1.000", .deleteConfirmText = 3343, .grids = {grid}};
}

namespace {

constexpr int kPrefix = 3335;

std::optional<Message> Check_Row(const GridData& grid, int row) {
    if (!Cell_In_Range(grid, row, kTraJ1939Priority, 0, 7)) return Row_Error(kPrefix, row, 3336);
    if (!Cell_In_Range(grid, row, kTraJ1939DataPage, 0, 1)) return Row_Error(kPrefix, row, 3337);
    // The PGN accepts 0 to 131071, written in decimal or hex.
    if (!Id_Cell_In_Range(grid, row, kTraJ1939Pgn, 0, 0x1FFFF)) return Row_Error(kPrefix, row, 3338);
    // The source address accepts the full 0 to 255 here, while the receive table stops at 239.
    if (!Cell_In_Range(grid, row, kTraJ1939SourceAddress, 0, 255)) return Row_Error(kPrefix, row, 3339);
    if (!Cell_In_Range(grid, row, kTraJ1939NumByte, 1, kJ1939MaxNumByte)) return Row_Error(kPrefix, row, 3340);
    // SendTimer is tested on every row, whatever the On_Timer tick, so it must always hold 1 to
    // 65535.
    if (!Cell_In_Range(grid, row, kTraJ1939SendTimer, 1, kJ1939MaxSendTimerMs)) return Row_Error(kPrefix, row, 3341);
    return std::nullopt;
}

}  // namespace

std::optional<Message> Transmit_J1939_Check(const TableData& table) {
    const GridData& grid = table.Grid(0);
    // A running Num Byte total above 1438 fails at that row with text 3342.
    return Check_Packed_Rows(
        grid, [&grid](int row) { return Check_Row(grid, row); }, kTraJ1939NumByte, kPrefix, 3342);
}

}  // namespace cs
