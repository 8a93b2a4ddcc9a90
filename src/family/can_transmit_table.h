#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CAN frames the converter sends (CAN_Send_Frames.xml): up to 512 frames, sent when their data
// change, on a command or on a timer, each byte taken from a position of the data array or none.
TableSchema Transmit_CAN_Schema();

// Columns of the grid ACG.
enum TransmitCanColumn {
    kTraCanEnable = 1,
    kTraCanCobId,
    kTraCanType,
    kTraCanDim,
    kTraCanOnChange,
    kTraCanOnCmd,
    kTraCanOnTimer,
    kTraCanTime,
    kTraCanByte1,  // Byte1 .. Byte8 follow one another
    kTraCanMnemonic = kTraCanByte1 + 8,
};

// Controllo_dati: the enabled rows among the saved ones; the first failure as text 2647 + row + the
// check's text.
std::optional<Message> Transmit_CAN_Check(const TableData& table);

}  // namespace cs
