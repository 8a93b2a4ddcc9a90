/*
 * Describes the receive grid of NMEA 2000 parameter groups and checks it row by row. Each row
 * needs a PGN and source address in range and, when it stores bytes, a run that fits the message
 * size its transport allows. Check_Row chains these checks so the first failing one gives the text
 * after the prefix. Receive_NMEA_Check hands that row check, the byte-count column and its own
 * text to Check_Packed_Rows.
 */
#include "family/nmea_receive_table.h"

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {

TableSchema Receive_NMEA_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 62;
    grid.keyColumn = kRecNmeaPgn;
    grid.keyTrimmed = false;
    grid.columns = {
        RowNumberColumn(3714),
        TextColumn(3715, "PGN", 80, 3723, kLightCyan),
        TextColumn(3716, "SA", 60, 3724, kLightGreen),
        FlagColumn(3717, "TP", 45, 3725, kLightYellow),
        FlagColumn(3718, "FP", 45, 3726, kLightYellow),
        TextColumn(3719, "TP_Start", 75, 3727, kLightPink),
        TextColumn(3720, "TP_NByte", 95, 3728, kLightPink),
        FlagColumn(3721, "Delete", 50, 3729, kLightBlue),
        TextColumn(3722, "Mnemonic", 150, 3730),
    };
    return TableSchema{.root = "Receive_NMEA_2000", .version = "1.000", .deleteConfirmText = 3742, .grids = {grid}};
}

namespace {

// Text shown before the row number in every failure of this table.
constexpr int kPrefix = 3731;

// Start Byte and Number Bytes: both empty (the row stores no bytes) or both inside the message the
// row's PGN arrives in.
std::optional<Message> Check_Bytes(const GridData& grid, int row) {
    const bool noStart = Trim(grid.Text(row, kRecNmeaStartByte)).empty();
    const bool noCount = Trim(grid.Text(row, kRecNmeaNumberBytes)).empty();
    if (noStart && noCount) return std::nullopt;
    // Exactly one of the two cells filled is an error.
    if (noStart || noCount) return Row_Error(kPrefix, row, 3734);
    if (!Cell_In_Range(grid, row, kRecNmeaStartByte, 0, kNmeaMaxMessageBytes)) return Row_Error(kPrefix, row, 3735);
    if (!Cell_In_Range(grid, row, kRecNmeaNumberBytes, 1, kNmeaMaxMessageBytes)) return Row_Error(kPrefix, row, 3736);
    const int64_t start = Str_To_Int_Def(grid.Text(row, kRecNmeaStartByte), 0);
    // The end is one past the last byte: start 10 with 6 bytes gives end 16.
    const int64_t end = start + Str_To_Int_Def(grid.Text(row, kRecNmeaNumberBytes), 0);
    // A ticked FP takes precedence over TP, so the run must fit 223 bytes; start 220 with 5 bytes
    // gives end 225 and fails.
    if (Cell_Ticked(grid, row, kRecNmeaFastPacket)) {
        if (start > kNmeaMaxFastPacketBytes) return Row_Error(kPrefix, row, 3738);
        if (end > kNmeaMaxFastPacketBytes) return Row_Error(kPrefix, row, 3739);
        return std::nullopt;
    }
    if (end > kNmeaMaxMessageBytes) return Row_Error(kPrefix, row, 3737);
    // Without the transport protocol the group arrives in one frame of 8 bytes.
    if (!Cell_Ticked(grid, row, kRecNmeaTransport) && end > kNmeaFrameBytes) return Row_Error(kPrefix, row, 3740);
    return std::nullopt;
}

std::optional<Message> Check_Row(const GridData& grid, int row) {
    // PGN first, then source address, then bytes; only the first failure is reported.
    if (!Id_Cell_In_Range(grid, row, kRecNmeaPgn, 0, kNmeaMaxPgn)) return Row_Error(kPrefix, row, 3732);
    if (!Cell_In_Range(grid, row, kRecNmeaSourceAddress, 0, kNmeaMaxSourceAddress))
        return Row_Error(kPrefix, row, 3733);
    return Check_Bytes(grid, row);
}

}  // namespace

std::optional<Message> Receive_NMEA_Check(const TableData& table) {
    const GridData& grid = table.Grid(0);
    return Check_Packed_Rows(
        grid, [&grid](int row) { return Check_Row(grid, row); }, kRecNmeaNumberBytes, kPrefix, 3741);
}

}  // namespace cs
