/*
 * Defines the grid of received CAN frames and checks it through the CAN frame check it shares with
 * the transmit table. The schema lists its columns in the order of ReceiveCanColumn, so the enum
 * values passed in the layout are the schema's column indices. Row number is 0, Enable 1, COBID 2,
 * CAN_Type 3, Dim 4 and TimeOut 5. The bytes take 6 to 13 and Mnemonic takes 6 + 8 = 14.
 */
#include "family/can_receive_table.h"

#include "family/can_frames.h"
#include "family/frame_checks.h"

namespace cs {

TableSchema Receive_CAN_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 512;
    // Rows are keyed on the COBID text column, index kRecCanCobId = 2.
    grid.keyColumn = kRecCanCobId;
    grid.columns = {
        RowNumberColumn(2514),
        EnableColumn(2515, 50, 2529, kLightOrange),
        TextColumn(2516, "COBID", 90, 2530, kLightCyan),
        PickColumn(2517, "CAN_Type", 110, 2531, kCanTypes, kLightGreen),
        PickColumn(2518, "Dim", 45, 2532, Number_Choices(1, 8), kLightGreen),
        TextColumn(2519, "TimeOut", 75, 2533, kLightYellow),
    };
    // The eight byte columns are appended right after TimeOut, at indices 6 to 13, which is why
    // kRecCanByte1 is 6.
    Append_Position_Columns(grid.columns, "Byte", 8, 2520, 2534, /*withNone=*/true);
    // Mnemonic comes after the eight bytes, at index 14, matching kRecCanMnemonic = kRecCanByte1 +
    // 8.
    grid.columns.push_back(TextColumn(2528, "Mnemonic", 150, 2542));
    return TableSchema{.root = "Receive_Frames", .version = "1.000", .deleteConfirmText = 2543, .grids = {grid}};
}

// The TimeOut column serves as the layout's time column, and the receive window's own message
// texts are passed in.
std::optional<Message> Receive_CAN_Check(const TableData& table) {
    return Check_CAN_Frames(table.Grid(0), CanFrameLayout{.enableColumn = kRecCanEnable,
                                                          .cobIdColumn = kRecCanCobId,
                                                          .typeColumn = kRecCanType,
                                                          .dimColumn = kRecCanDim,
                                                          .timeColumn = kRecCanTimeOut,
                                                          .byte1Column = kRecCanByte1,
                                                          .prefix = 2544,
                                                          .typeText = 2558,
                                                          .cobId11Text = 2545,
                                                          .cobId29Text = 2546,
                                                          .dimText = 2547,
                                                          .timeText = 2548,
                                                          .byte1Text = 2549,
                                                          .orNoneText = 2550});
}

}  // namespace cs
