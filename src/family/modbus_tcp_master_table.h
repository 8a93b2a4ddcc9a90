#pragma once
#include <filesystem>
#include <optional>

#include "family/modbus_rules.h"
#include "foundation/shared_state.h"

namespace cs {

// The Modbus TCP master access table (ModbusTCPM_SetAccess.xml, window TFModbus_TCP_Master_Set_Access): the
// Modbus master grids with each slave's IP address and port (kMbIpAddress, kMbPort) after Enable; the
// other columns are ModbusReadColumn / ModbusWriteColumn + kModbusEndpointColumns.
TableSchema Modbus_TCP_Master_Schema();
const ModbusGridTexts& Modbus_TCP_Master_Read_Texts();
const ModbusGridTexts& Modbus_TCP_Master_Write_Texts();

// Controllo_dati: the Modbus master checks after the slave's IP address and port, read grid first; the
// first failure as text 1338 + row + the check's text.
std::optional<Message> Modbus_TCP_Master_Check(const TableData& table, int NByte_IN = kModbusNByte,
                                               int NByte_OUT = kModbusNByte);
std::optional<Message> Check_Modbus_TCP_Master_File(const SharedState& state, const std::filesystem::path& file);

}  // namespace cs
