#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The DeviceNet network of the converter's master (DNETM_Net.xml): up to 64 slaves, each with the number
// of bytes it sends (NB_IN) and receives (NB_OUT).
inline constexpr const char* DNETM_Net_File = "DNETM_Net.xml";
TableSchema DNet_Schema();

// Columns of the grid ACG.
enum DNetColumn { kDNetId = 1, kDNetNbIn, kDNetNbOut, kDNetMnemonic };

inline constexpr int kDNetLastId = 63;
inline constexpr int kDNetMaxBytes = 65535;

// Controllo_dati: every saved row (the table has no Enable column); the first failure as text 3023 + row
// + the check's text. Two slaves with one ID are refused too: the offsets of each slave are told apart by it.
std::optional<Message> DNet_Check(const TableData& table);

// One slave of the network as the offset window uses it.
struct DNetSlave {
    std::string id;  // the ID cell as written
    int nbIn = 0;    // byte counts; a count that is not a number from 0 to 65535 gives no bytes
    int nbOut = 0;
    std::string mnemonic;
    bool operator==(const DNetSlave&) const = default;
};

// The saved rows of the network, in order.
std::vector<DNetSlave> DNet_Slaves(const TableData& network);

}  // namespace cs
