/*
 * Configures the Modbus TCP master window from its named window entry, with the endpoint columns
 * shifting every read and write column, and checks it against the data array sizes.
 */
#include "family/tfmodbus_tcp_master_set_access.h"

#include "family/family_table_window.h"
#include "family/modbus_tcp_master_table.h"

namespace cs {

TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(SharedState& state, QWidget* parent)
    : ModbusAccessWindow(state, Table_Window_Config(Window_Entry("TFModbus_TCP_Master_Set_Access")), true, parent) {
    setObjectName(QStringLiteral("TFModbus_TCP_Master_Set_Access"));
}

std::optional<Message> TFModbus_TCP_Master_Set_Access::Check(const TableData& table) const {
    return Modbus_TCP_Master_Check(table, NByte_IN, NByte_OUT);
}

}  // namespace cs
