/*
 * Defines the window for the NMEA 2000 frames to send: TableWindow gets the NMEA transmit schema,
 * the NMEA_Send_Frames project file, text numbers 3800 to 3808 and a 900 by 400 client size.
 */
#include "family/tftransmitnmea.h"

#include "family/nmea_transmit_table.h"

namespace cs {

TFTransmitNMEA::TFTransmitNMEA(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = Transmit_NMEA_Schema(),
                                    .file = &ProjectFiles::NMEA_Send_Frames,
                                    .caption = 3800,
                                    .description = 3801,
                                    .firstButtonCaption = 3802,
                                    .firstButtonHint = 3808,
                                    .clientWidth = 900,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFTransmitNMEA"));
}

// The content check is Transmit_NMEA_Check's; its first failure, or nothing, is returned
// unchanged.
std::optional<Message> TFTransmitNMEA::Check(const TableData& data) const { return Transmit_NMEA_Check(data); }

}  // namespace cs
