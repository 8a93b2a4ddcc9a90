/*
 * Describes the send grid of NMEA 2000 parameter groups and checks each row in column order,
 * reporting the first failing check. The limit on the byte count depends on the FP flag, and the
 * row check goes to Check_Packed_Rows together with the byte-count column.
 */
#include "family/nmea_transmit_table.h"

#include "family/frame_checks.h"
#include "family/nmea_receive_table.h"

namespace cs {

TableSchema Transmit_NMEA_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 62;
    grid.keyColumn = kTraNmeaPriority;
    grid.keyTrimmed = false;
    grid.columns = {
        RowNumberColumn(3814),
        TextColumn(3815, "Priority", 60, 3825, kLightCyan),
        TextColumn(3816, "PGN", 80, 3826, kLightGreen),
        TextColumn(3817, "SA", 60, 3827, kLightGreen),
        FlagColumn(3818, "FP", 45, 3828, kLightYellow),
        TextColumn(3819, "TP_NByte", 70, 3829, kLightPink),
        FlagColumn(3820, "On_Request", 75, 3830, kLightBlue),
        FlagColumn(3821, "On_Data_Change", 100, 3831, kLightBlue),
        FlagColumn(3822, "On_Timer", 65, 3832, kLightBlue),
        TextColumn(3823, "SendTimer", 80, 3833, kLightBlue),
        TextColumn(3824, "Mnemonic", 150, 3834),
    };
    // Same root as the receive file.
    return TableSchema{.root = "Receive_NMEA_2000", .version = "1.000", .deleteConfirmText = 3843, .grids = {grid}};
}

namespace {

// Text shown before the row number in every failure of this table.
constexpr int kPrefix = 3835;

std::optional<Message> Check_Row(const GridData& grid, int row) {
    if (!Cell_In_Range(grid, row, kTraNmeaPriority, 0, 7)) return Row_Error(kPrefix, row, 3836);
    if (!Id_Cell_In_Range(grid, row, kTraNmeaPgn, 0, kNmeaMaxPgn)) return Row_Error(kPrefix, row, 3837);
    if (!Cell_In_Range(grid, row, kTraNmeaSourceAddress, 0, kNmeaMaxSourceAddress))
        return Row_Error(kPrefix, row, 3838);
    // A fast packet carries up to 223 bytes, a single frame 8.
    const bool fastPacket = Cell_Ticked(grid, row, kTraNmeaFastPacket);
    // With FP ticked, 0 to 223 bytes pass; without it, 0 to 8 pass. So 9 bytes fail only without
    // FP, and each limit reports its own text.
    if (!Cell_In_Range(grid, row, kTraNmeaNumByte, 0, fastPacket ? kNmeaMaxFastPacketBytes : kNmeaFrameBytes))
        return Row_Error(kPrefix, row, fastPacket ? 3840 : 3839);
    // The send timer is checked on each row, and 0 fails.
    if (!Cell_In_Range(grid, row, kTraNmeaSendTimer, 1, kNmeaMaxSendTimerMs)) return Row_Error(kPrefix, row, 3841);
    return std::nullopt;
}

}  // namespace

std::optional<Message> Transmit_NMEA_Check(const TableData& table) {
    // This table has only grid 0.
    const GridData& grid = table.Grid(0);
    return Check_Packed_Rows(
        grid, [&grid](int row) { return Check_Row(grid, row); }, kTraNmeaNumByte, kPrefix, 3842);
}

}  // namespace cs
