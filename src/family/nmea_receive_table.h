#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The NMEA 2000 parameter groups the converter receives (NMEA_Rec_Frames.xml): up to 62 PGNs, of each an
// optional run of bytes (Start Byte, Number Bytes) stored one after the other in the data array.
TableSchema Receive_NMEA_Schema();

// Columns of the grid ACG.
enum ReceiveNmeaColumn {
    kRecNmeaPgn = 1,
    kRecNmeaSourceAddress,
    kRecNmeaTransport,
    kRecNmeaFastPacket,
    kRecNmeaStartByte,
    kRecNmeaNumberBytes,
    kRecNmeaDelete,
    kRecNmeaMnemonic,
};

// The largest message of the transport protocol, of a fast packet and of a single frame.
inline constexpr int kNmeaMaxMessageBytes = 1785;
inline constexpr int kNmeaMaxFastPacketBytes = 223;
inline constexpr int kNmeaFrameBytes = 8;
inline constexpr int kNmeaMaxSourceAddress = 239;
inline constexpr int kNmeaMaxPgn = 0x1FFFF;

// Controllo_dati: every saved row (the table has no Enable column; a PGN of blanks is a saved row);
// the first failure as text 3731 + row + the check's text.
std::optional<Message> Receive_NMEA_Check(const TableData& table);

}  // namespace cs
