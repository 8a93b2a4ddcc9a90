/*
 * Configures the J1939 receive window on the shared TableWindow: the Receive J1939 schema bound to
 * J1939_Rec_Frames.xml, texts 3200 to 3208, 830 by 400.
 */
#include "family/tfreceivej1939.h"

#include "family/j1939_receive_table.h"

namespace cs {

TFReceiveJ1939::TFReceiveJ1939(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Receive_J1939_Schema(),
                                    .file = &ProjectFiles::J1939_Rec_Frames,
                                    .caption = 3200,
                                    .description = 3201,
                                    .firstButtonCaption = 3202,
                                    .firstButtonHint = 3208,
                                    .clientWidth = 830,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFReceiveJ1939"));
}

// Validation is only forwarded: Receive_J1939_Check gets the whole table and its result is
// returned unchanged.
std::optional<Message> TFReceiveJ1939::Check(const TableData& data) const { return Receive_J1939_Check(data); }

}  // namespace cs
