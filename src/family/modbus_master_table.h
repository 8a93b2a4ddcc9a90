#pragma once
#include <filesystem>
#include <optional>

#include "family/modbus_rules.h"
#include "foundation/shared_state.h"

namespace cs {

// The Modbus master access table (ModbusM_SetAccess.xml, window TFSetAccess): the Modbus slaves the
// converter polls (read grid) and writes (write grid), 512 rows each. Columns: ModbusReadColumn and
// ModbusWriteColumn.
TableSchema Modbus_Master_Schema();
const ModbusGridTexts& Modbus_Master_Read_Texts();
const ModbusGridTexts& Modbus_Master_Write_Texts();

// Controllo_dati: the read grid, then the write grid; the first failure as text 1268 + row + the check's
// text.
std::optional<Message> Modbus_Master_Check(const TableData& table, int NByte_IN = kModbusNByte,
                                           int NByte_OUT = kModbusNByte);
// The file read as the window reads it and checked as its OK button checks it.
std::optional<Message> Check_Modbus_Master_File(const SharedState& state, const std::filesystem::path& file);

}  // namespace cs
