#pragma once
#include <filesystem>
#include <optional>

#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// The BACnet slave access table (BACnet_Slave_SetAccess.xml, window TFBACnetSlaveSetAccess): the BACnet
// objects the converter offers its clients to read (BACnet_in_Read) and to write (BACnet_in_Write). Each
// object type is the row's key; there is no Enable column, so every saved row is checked.
TableSchema BACnet_Slave_Schema(int rows = 2000);

enum BACnetSlaveColumn { kBsObjectType = 1, kBsEngUnit, kBsPosition, kBsBit, kBsLength, kBsSwap, kBsMnemonic };

// Size in bytes of the internal data array the positions point into.
inline constexpr int kBACnetSlaveNByte = 1438;

// Rows per grid: 1000 when the communication parameter file holds BACnet_Desc_Chars_Limit "1" (longer
// object descriptions leave room for fewer objects), else 2000, also when the file does not exist.
// Throws UserError when the file is not well-formed.
int BACnet_Slave_Row_Count(const std::filesystem::path& parGenFile);

// Controllo_dati: the read grid, then the write grid, the first failure as text 2332 + row + the check's
// text; then the two grids' objects together may not exceed one grid's row count (2359 + that count).
std::optional<Message> BACnet_Slave_Check(const TableData& table, int NByte = kBACnetSlaveNByte);
std::optional<Message> Check_BACnet_Slave_File(const SharedState& state, const std::filesystem::path& file);

}  // namespace cs
