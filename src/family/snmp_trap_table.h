#pragma once
#include <cstdint>
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The objects the converter offers as an SNMP agent (SNMP_Trap.xml): up to 256 objects managers read,
// with the traps sent for them, and up to 256 objects managers write, each tied to bits or bytes of the
// internal data array.
TableSchema SNMP_Trap_Schema();

enum SnmpTrapGrid : size_t { kTrapRead = 0, kTrapWrite = 1 };

// Columns of the grid ACG_SNMP_Trap_Read.
enum SnmpTrapReadColumn {
    kTrReadEnable = 1,
    kTrReadCommunity,
    kTrReadType,
    kTrReadOnChange,
    kTrReadOnCommand,
    kTrReadOnTimer,
    kTrReadTime,
    kTrReadPosition,
    kTrReadBit,
    kTrReadNumBits,
    kTrReadDescription,
    kTrReadIPAddress,
    kTrReadConversion,
    kTrReadMnemonic,
};

// Columns of the grid ACG_SNMP_Trap_Write.
enum SnmpTrapWriteColumn {
    kTrWriteEnable = 1,
    kTrWriteCommunity,
    kTrWriteType,
    kTrWritePosition,
    kTrWriteBit,
    kTrWriteNumBits,
    kTrWriteDescription,
    kTrWriteConversion,
    kTrWriteMnemonic,
};

inline constexpr int64_t kTrapMaxTimeMs = 1000000000;
// Num Bits/Bytes: bits for numbers, bytes for the string types.
inline constexpr int kTrapMaxBits = 64;
inline constexpr int kTrapMaxStringBytes = 16;

// True for the types whose size is counted in bytes and that start on a whole byte.
bool Is_SNMP_String_Type(const std::string& type);

// Controllo_dati: the enabled rows of the read grid, then of the write grid; the first failure as text
// 4060 + row + the check's text. The descriptions of all enabled rows must differ.
std::optional<Message> SNMP_Trap_Check(const TableData& table);

}  // namespace cs
