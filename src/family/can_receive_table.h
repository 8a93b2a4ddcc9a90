#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CAN frames the converter receives (CAN_Rec_Frames.xml): up to 512 frames, each byte of a frame
// stored at a position of the data array or dropped ("None").
TableSchema Receive_CAN_Schema();

// Columns of the grid ACG.
enum ReceiveCanColumn {
    kRecCanEnable = 1,
    kRecCanCobId,
    kRecCanType,
    kRecCanDim,
    kRecCanTimeOut,
    kRecCanByte1,  // Byte1 .. Byte8 follow one another
    kRecCanMnemonic = kRecCanByte1 + 8,
};

// Controllo_dati: the enabled rows among the saved ones; the first failure as text 2544 + row + the
// check's text.
std::optional<Message> Receive_CAN_Check(const TableData& table);

}  // namespace cs
