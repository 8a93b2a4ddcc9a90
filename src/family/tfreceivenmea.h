#pragma once
#include "tables/table_window.h"

namespace cs {

// The NMEA 2000 frames the converter receives (NMEA_Rec_Frames.xml); reached from no button.
class TFReceiveNMEA : public TableWindow {
    Q_OBJECT
public:
    explicit TFReceiveNMEA(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
