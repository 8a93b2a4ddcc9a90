/*
 * Defines the grid of transmitted CAN frames and checks it through the shared CAN frame check.
 * Columns follow TransmitCanColumn: Enable 1, COBID 2, CAN_Type 3 and Dim 4, then the three send
 * flags OnChange, OnCMD and OnTimer at 5 to 7, and Time at 8. The eight bytes take 9 to 16 and
 * Mnemonic takes 17. The send flags have no field in CanFrameLayout, so the shared check never
 * looks at them.
 */
#include "family/can_transmit_table.h"

#include "family/can_frames.h"
#include "family/frame_checks.h"

namespace cs {

// Headers 2614 to 2631; the hints (2661 to 2677) follow the messages, the block having no room before them.
TableSchema Transmit_CAN_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 512;
    grid.keyColumn = kTraCanCobId;
    // The order here must match TransmitCanColumn, because the check addresses cells by those enum
    // values.
    grid.columns = {
        RowNumberColumn(2614),
        EnableColumn(2615, 50, 2661, kLightOrange),
        TextColumn(2616, "COBID", 90, 2662, kLightCyan),
        PickColumn(2617, "CAN_Type", 110, 2663, kCanTypes, kLightGreen),
        PickColumn(2618, "Dim", 45, 2664, Number_Choices(1, 8), kLightGreen),
        FlagColumn(2619, "OnChange", 70, 2665, kLightYellow),
        FlagColumn(2620, "OnCMD", 60, 2666, kLightYellow),
        FlagColumn(2621, "OnTimer", 60, 2667, kLightYellow),
        TextColumn(2622, "Time", 75, 2668, kLightYellow),
    };
    // The byte columns start at index 9, after the three flags and Time, which is why kTraCanByte1
    // is 9 here but 6 in the receive table.
    Append_Position_Columns(grid.columns, "Byte", 8, 2623, 2669, /*withNone=*/true);
    grid.columns.push_back(TextColumn(2631, "Mnemonic", 150, 2677));
    return TableSchema{.root = "Transmit_Frames", .version = "1.000", .deleteConfirmText = 2632, .grids = {grid}};
}

// The Time column is passed as the layout's time column, together with this window's message
// texts.
std::optional<Message> Transmit_CAN_Check(const TableData& table) {
    return Check_CAN_Frames(table.Grid(0), CanFrameLayout{.enableColumn = kTraCanEnable,
                                                          .cobIdColumn = kTraCanCobId,
                                                          .typeColumn = kTraCanType,
                                                          .dimColumn = kTraCanDim,
                                                          .timeColumn = kTraCanTime,
                                                          .byte1Column = kTraCanByte1,
                                                          .prefix = 2647,
                                                          .typeText = 2633,
                                                          .cobId11Text = 2648,
                                                          .cobId29Text = 2649,
                                                          .dimText = 2650,
                                                          .timeText = 2651,
                                                          .byte1Text = 2652,
                                                          .orNoneText = 2653});
}

}  // namespace cs
