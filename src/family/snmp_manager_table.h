#pragma once
#include <cstdint>
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The SNMP agents' objects the converter reads and writes as a manager (SNMP_Manager.xml): up to 512
// rows, each an OID of an agent tied to bytes of the internal data array.
TableSchema SNMP_Manager_Schema();

// Columns of the grid ACG.
enum SnmpManagerColumn {
    kMgrEnable = 1,
    kMgrIPAddress,
    kMgrVersion,
    kMgrCommunity,
    kMgrOID,
    kMgrType,
    kMgrMode,
    kMgrOnChange,
    kMgrOnCommand,
    kMgrOnTimer,
    kMgrTime,
    kMgrPosition,
    kMgrNumberBytes,
    kMgrConversion,
    kMgrCancel,
    kMgrUser,
    kMgrAuthPass,
    kMgrPrivPass,
    kMgrSecurityLevel,
    kMgrAuthMode,
    kMgrPrivMode,
    kMgrMnemonic,
};

inline constexpr int64_t kSnmpMaxTimeMs = 100000000;
inline constexpr int kSnmpMaxNumberBytes = 1024;
// Community strings, users, OIDs and passwords of all enabled rows together, in characters: what the
// converter keeps of them.
inline constexpr int64_t kSnmpMaxTotalCharacters = 32768;

// Controllo_dati: the enabled rows among the saved ones; the first failure as text 3937 + row + the
// check's text. Then no two rows with the same IP address, version and OID, and the characters in
// total.
std::optional<Message> SNMP_Manager_Check(const TableData& table);

}  // namespace cs
