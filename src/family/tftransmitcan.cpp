/*
 * Configures the sent CAN frames window: the Transmit CAN schema on CAN_Send_Frames.xml in a 1260
 * by 400 client area, texts 2600 to 2608.
 */
#include "family/tftransmitcan.h"

#include "family/can_transmit_table.h"

namespace cs {

TFTransmitCAN::TFTransmitCAN(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Transmit_CAN_Schema(),
                                    .file = &ProjectFiles::CAN_Send_Frames,
                                    .caption = 2600,
                                    .description = 2601,
                                    .firstButtonCaption = 2602,
                                    .firstButtonHint = 2608,
                                    .clientWidth = 1260,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFTransmitCAN"));
}

// Validation is forwarded whole to Transmit_CAN_Check and its result returned unchanged.
std::optional<Message> TFTransmitCAN::Check(const TableData& data) const { return Transmit_CAN_Check(data); }

}  // namespace cs
