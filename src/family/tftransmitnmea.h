#pragma once
#include "tables/table_window.h"

namespace cs {

// The NMEA 2000 frames the converter sends (NMEA_Send_Frames.xml); reached from no button.
class TFTransmitNMEA : public TableWindow {
    Q_OBJECT
public:
    explicit TFTransmitNMEA(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
