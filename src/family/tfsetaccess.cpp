/*
 * Configures the Modbus master window from the entry named TFSetAccess, without endpoint columns,
 * and checks it against the NByte_IN and NByte_OUT the showing set.
 */
#include "family/tfsetaccess.h"

#include "family/family_table_window.h"
#include "family/modbus_master_table.h"

namespace cs {

TFSetAccess::TFSetAccess(SharedState& state, QWidget* parent)
    : ModbusAccessWindow(state, Table_Window_Config(Window_Entry("TFSetAccess")), false, parent) {
    setObjectName(QStringLiteral("TFSetAccess"));
}

std::optional<Message> TFSetAccess::Check(const TableData& table) const {
    return Modbus_Master_Check(table, NByte_IN, NByte_OUT);
}

}  // namespace cs
