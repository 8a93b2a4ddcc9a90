#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CANopen process data objects (PDO_CANopen.xml): up to 30 received and 30 transmitted PDOs, each
// byte of a PDO at a position of the data array.
TableSchema PDO_Schema();

enum PdoGrid { kReceivePdo = 0, kTransmitPdo = 1 };

// Columns of both grids up to the bytes; then the receive grid has TimeOut and Mnemonic, the transmit
// grid Send_Time, On_Change and Mnemonic.
enum PdoColumn {
    kPdoCobId = 1,
    kPdoDimension,
    kPdoAddressB1,  // Address_B1 .. Address_B8 follow one another
    kPdoTimeOut = kPdoAddressB1 + 8,
    kPdoSendTime = kPdoAddressB1 + 8,
    kPdoReceiveMnemonic = kPdoTimeOut + 1,
    kPdoOnChange = kPdoSendTime + 1,
    kPdoTransmitMnemonic = kPdoOnChange + 1,
};

inline constexpr int kPdoTimeOutLimit = 65535;
inline constexpr int kPdoSendTimeLimit = 100000000;

// Controllo_dati: every saved row of both grids (they have no Enable column); the first failure as
// text 2768 + row + the check's text.
std::optional<Message> PDO_Check(const TableData& table);

}  // namespace cs
