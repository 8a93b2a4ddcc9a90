#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The KNX telegrams the converter sends and polls (KNX_SetAccess.xml): up to 1024 rules, each tying a
// group address to bytes of the internal data array.
TableSchema KNX_Access_Schema();

// Columns of the grid ACG_KNX_in_Write.
enum KnxAccessColumn {
    kKnxEnable = 1,
    kKnxSourceAddress,
    kKnxDestinationAddress,
    kKnxApci,
    kKnxPriority,
    kKnxFormat,
    kKnxExtended,
    kKnxReTest,
    kKnxOnCommand,
    kKnxOnChange,
    kKnxOnTimer,
    kKnxPollTime,
    kKnxPosition,
    kKnxBitMode,
    kKnxLength,
    kKnxMnemonic,
};

// The window's maximum Length: the data of the largest format, 14 bytes.
inline constexpr int kKnxMaxLength = 14;
inline constexpr int kKnxMaxApci = 1023;
inline constexpr int64_t kKnxMaxPollTimeMs = 100000000;

// Controllo_dati: the enabled rows among the saved ones; the first failure as text 3448 + row + the
// check's text.
std::optional<Message> KNX_Access_Check(const TableData& table);

}  // namespace cs
