#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The J1939 parameter groups the converter sends (J1939_Send_Frames.xml): up to 512 PGNs, their bytes
// taken one group after the other from the data array, sent on request, when the data change or on a timer.
TableSchema Transmit_J1939_Schema();

// Columns of the grid ACG.
enum TransmitJ1939Column {
    kTraJ1939Priority = 1,
    kTraJ1939DataPage,
    kTraJ1939Pgn,
    kTraJ1939SourceAddress,
    kTraJ1939NumByte,
    kTraJ1939OnRequest,
    kTraJ1939OnDataChange,
    kTraJ1939OnTimer,
    kTraJ1939SendTimer,
    kTraJ1939Mnemonic,
};

// The window's maximum Num Byte: the largest message of the transport protocol.
inline constexpr int kJ1939MaxNumByte = 1785;
inline constexpr int kJ1939MaxSendTimerMs = 65535;

// Controllo_dati: every saved row (the table has no Enable column; a Priority of blanks is a saved row);
// the first failure as text 3335 + row + the check's text.
std::optional<Message> Transmit_J1939_Check(const TableData& table);

}  // namespace cs
