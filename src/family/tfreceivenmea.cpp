/*
 * Configures the NMEA receive window: the Receive NMEA schema on NMEA_Rec_Frames.xml with a 760 by
 * 400 client area, and Check forwards to Receive_NMEA_Check.
 */
#include "family/tfreceivenmea.h"

#include "family/nmea_receive_table.h"

namespace cs {

// Texts come from block 3700: caption 3700, description 3701, first button 3702, its hint 3708.
TFReceiveNMEA::TFReceiveNMEA(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Receive_NMEA_Schema(),
                                    .file = &ProjectFiles::NMEA_Rec_Frames,
                                    .caption = 3700,
                                    .description = 3701,
                                    .firstButtonCaption = 3702,
                                    .firstButtonHint = 3708,
                                    .clientWidth = 760,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFReceiveNMEA"));
}

std::optional<Message> TFReceiveNMEA::Check(const TableData& data) const { return Receive_NMEA_Check(data); }

}  // namespace cs
