/*
 * Configures the CANopen SDO client window: the SDO client schema on SDO_Client_CANopen.xml, texts
 * 2800 to 2808 and a 920 by 400 client area.
 */
#include "family/tfset_sdo_client_access.h"

#include "family/sdo_client_table.h"

namespace cs {

TFSet_SDO_Client_Access::TFSet_SDO_Client_Access(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = SDO_Client_Schema(),
                                    .file = &ProjectFiles::SDO_Client_CANopen,
                                    .caption = 2800,
                                    .description = 2801,
                                    .firstButtonCaption = 2802,
                                    .firstButtonHint = 2808,
                                    .clientWidth = 920,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFSet_SDO_Client_Access"));
}

// Check forwards the table to SDO_Client_Check unchanged; the rules for both read and write
// requests live there.
std::optional<Message> TFSet_SDO_Client_Access::Check(const TableData& data) const { return SDO_Client_Check(data); }

}  // namespace cs
