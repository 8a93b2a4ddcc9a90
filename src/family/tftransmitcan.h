#pragma once
#include "tables/table_window.h"

namespace cs {

// The CAN frames the converter sends (CAN_Send_Frames.xml), shown by the main window's "Send Frames" button.
class TFTransmitCAN : public TableWindow {
    Q_OBJECT
public:
    explicit TFTransmitCAN(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
