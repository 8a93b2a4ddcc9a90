#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The J1939 parameter groups the converter receives (J1939_Rec_Frames.xml): up to 512 PGNs, of each a run
// of bytes (Start Byte, Number Bytes) stored one after the other in the data array.
TableSchema Receive_J1939_Schema();

// Columns of the grid ACG.
enum ReceiveJ1939Column {
    kRecJ1939DataPage = 1,
    kRecJ1939Pgn,
    kRecJ1939SourceAddress,
    kRecJ1939Transport,
    kRecJ1939StartByte,
    kRecJ1939NumberBytes,
    kRecJ1939Delete,
    kRecJ1939OnRequest,
    kRecJ1939RequestTime,
    kRecJ1939Mnemonic,
};

// The largest message of the transport protocol, and of a single frame.
inline constexpr int kJ1939MaxMessageBytes = 1785;
inline constexpr int kJ1939FrameBytes = 8;
inline constexpr int kJ1939MaxRequestTimeMs = 65535;

// Controllo_dati: every saved row (the table has no Enable column; a PGN of blanks is a saved row);
// the first failure as text 3235 + row + the check's text.
std::optional<Message> Receive_J1939_Check(const TableData& table);

}  // namespace cs
