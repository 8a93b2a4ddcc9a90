#include "family/tfsetaccess.h"

#include "family/modbus_master_table.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = Modbus_Master_Schema(),
                             .file = &ProjectFiles::ModbusM_SetAccess,
                             .caption = 1200,
                             .description = 1201,
                             .firstButtonCaption = 1202,
                             .firstButtonHint = 1208,
                             .clientWidth = 1050,
                             .clientHeight = 337};
}

}  // namespace

TFSetAccess::TFSetAccess(SharedState& state, QWidget* parent)
    : ModbusAccessWindow(state, Window_Config(), false, parent) {
    setObjectName(QStringLiteral("TFSetAccess"));
}

std::optional<Message> TFSetAccess::Check(const TableData& data) const {
    return Modbus_Master_Check(data, NByte_IN, NByte_OUT);
}

}  // namespace cs
