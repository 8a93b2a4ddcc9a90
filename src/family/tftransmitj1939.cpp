/*
 * Defines the window for the J1939 frames to send: TableWindow gets the J1939 transmit schema, the
 * J1939_Send_Frames project file, text numbers 3300 to 3308 and an 850 by 400 client size, and
 * does all the work itself.
 */
#include "family/tftransmitj1939.h"

#include "family/j1939_transmit_table.h"

namespace cs {

TFTransmitJ1939::TFTransmitJ1939(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Transmit_J1939_Schema(),
                                    .file = &ProjectFiles::J1939_Send_Frames,
                                    .caption = 3300,
                                    .description = 3301,
                                    .firstButtonCaption = 3302,
                                    .firstButtonHint = 3308,
                                    .clientWidth = 850,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFTransmitJ1939"));
}

// The content check is Transmit_J1939_Check's; its first failure, or nothing, is returned
// unchanged.
std::optional<Message> TFTransmitJ1939::Check(const TableData& data) const { return Transmit_J1939_Check(data); }

}  // namespace cs
