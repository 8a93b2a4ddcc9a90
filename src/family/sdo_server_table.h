#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CANopen SDO server (SDO_Server_CANopen.xml): the converter's own objects, up to 500 that other
// devices read and 500 they write, each byte of an object at a position of the data array.
TableSchema SDO_Server_Schema();

enum SdoServerGrid { kSdoServerRead = 0, kSdoServerWrite = 1 };

// Columns of both grids.
enum SdoServerColumn {
    kSdoServerIndex = 1,
    kSdoServerSubIndex,
    kSdoServerNByte,
    kSdoServerAddressB1,  // Address_B1 .. Address_B4
    kSdoServerMnemonic = kSdoServerAddressB1 + 4,
};

// Controllo_dati: every saved row of both grids (they have no Enable column); the first failure as
// text 2950 + row + the check's text.
std::optional<Message> SDO_Server_Check(const TableData& table);

}  // namespace cs
