#pragma once
#include "tables/table_window.h"

namespace cs {

// The CAN frames the converter receives (CAN_Rec_Frames.xml), shown by the main window's "Receive Frames" button.
class TFReceiveCAN : public TableWindow {
    Q_OBJECT
public:
    explicit TFReceiveCAN(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
