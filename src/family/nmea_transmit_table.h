#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The NMEA 2000 parameter groups the converter sends (NMEA_Send_Frames.xml): up to 62 PGNs, their bytes
// taken one group after the other from the data array, sent on request, when the data change or on a
// timer. The file has the receive file's root name.
TableSchema Transmit_NMEA_Schema();

// Columns of the grid ACG.
enum TransmitNmeaColumn {
    kTraNmeaPriority = 1,
    kTraNmeaPgn,
    kTraNmeaSourceAddress,
    kTraNmeaFastPacket,
    kTraNmeaNumByte,
    kTraNmeaOnRequest,
    kTraNmeaOnDataChange,
    kTraNmeaOnTimer,
    kTraNmeaSendTimer,
    kTraNmeaMnemonic,
};

inline constexpr int kNmeaMaxSendTimerMs = 65535;

// Controllo_dati: every saved row (the table has no Enable column; a Priority of blanks is a saved row);
// the first failure as text 3835 + row + the check's text.
std::optional<Message> Transmit_NMEA_Check(const TableData& table);

}  // namespace cs
