#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CANopen SDO client (SDO_Client_CANopen.xml): objects of other CANopen devices the converter reads
// (up to 256, polled) and writes (up to 256, on a timer or when their data change), each byte of an
// object at a position of the data array.
TableSchema SDO_Client_Schema();

enum SdoClientGrid { kSdoClientRead = 0, kSdoClientWrite = 1 };

// Columns of both grids up to Poll_Time; the write grid then has On_Change before the addresses.
enum SdoClientColumn {
    kSdoClientDeviceId = 1,
    kSdoClientIndex,
    kSdoClientSubIndex,
    kSdoClientNByte,
    kSdoClientPollTime,
    kSdoClientReadAddressB1,  // Address_B1 .. Address_B4
    kSdoClientReadMnemonic = kSdoClientReadAddressB1 + 4,
    kSdoClientOnChange = kSdoClientPollTime + 1,
    kSdoClientWriteAddressB1,
    kSdoClientWriteMnemonic = kSdoClientWriteAddressB1 + 4,
};

inline constexpr int kSdoClientPollTimeLimit = 100000000;

// Controllo_dati: every saved row of both grids (they have no Enable column); the first failure as
// text 2860 + row + the check's text.
std::optional<Message> SDO_Client_Check(const TableData& table);

}  // namespace cs
