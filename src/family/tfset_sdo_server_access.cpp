/*
 * Configures the CANopen SDO server window on TableWindow: the SDO server schema bound to
 * SDO_Server_CANopen.xml, a 700 by 400 client area, texts from 2900.
 */
#include "family/tfset_sdo_server_access.h"

#include "family/sdo_server_table.h"

namespace cs {

// Caption 2900, description 2901, first button caption 2902 and hint 2908 follow the same block
// layout as the other table windows.
TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = SDO_Server_Schema(),
                                    .file = &ProjectFiles::SDO_Server_CANopen,
                                    .caption = 2900,
                                    .description = 2901,
                                    .firstButtonCaption = 2902,
                                    .firstButtonHint = 2908,
                                    .clientWidth = 700,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFSet_SDO_Server_Access"));
}

std::optional<Message> TFSet_SDO_Server_Access::Check(const TableData& data) const { return SDO_Server_Check(data); }

}  // namespace cs
