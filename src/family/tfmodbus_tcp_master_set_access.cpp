#include "family/tfmodbus_tcp_master_set_access.h"

#include "family/modbus_tcp_master_table.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = Modbus_TCP_Master_Schema(),
                             .file = &ProjectFiles::ModbusTCPM_SetAccess,
                             .caption = 1300,
                             .description = 1301,
                             .firstButtonCaption = 1302,
                             .firstButtonHint = 1308,
                             .clientWidth = 1210,
                             .clientHeight = 337};
}

}  // namespace

TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(SharedState& state, QWidget* parent)
    : ModbusAccessWindow(state, Window_Config(), true, parent) {
    setObjectName(QStringLiteral("TFModbus_TCP_Master_Set_Access"));
}

std::optional<Message> TFModbus_TCP_Master_Set_Access::Check(const TableData& data) const {
    return Modbus_TCP_Master_Check(data, NByte_IN, NByte_OUT);
}

}  // namespace cs
