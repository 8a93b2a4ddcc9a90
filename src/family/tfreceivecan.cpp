/*
 * Configures the received CAN frames window: the Receive CAN schema on CAN_Rec_Frames.xml, in a
 * 1070 by 400 client area, validated by Receive_CAN_Check.
 */
#include "family/tfreceivecan.h"

#include "family/can_receive_table.h"

namespace cs {

TFReceiveCAN::TFReceiveCAN(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Receive_CAN_Schema(),
                                    .file = &ProjectFiles::CAN_Rec_Frames,
                                    .caption = 2500,
                                    .description = 2501,
                                    .firstButtonCaption = 2502,
                                    .firstButtonHint = 2508,
                                    .clientWidth = 1070,
                                    .clientHeight = 400},
                  parent) {
    // The object name, set once the base is built, is how Qt lookups such as findChild and style
    // sheet selectors name this window.
    setObjectName(QStringLiteral("TFReceiveCAN"));
}

std::optional<Message> TFReceiveCAN::Check(const TableData& data) const { return Receive_CAN_Check(data); }

}  // namespace cs
