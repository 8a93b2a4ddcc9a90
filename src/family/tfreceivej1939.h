#pragma once
#include "tables/table_window.h"

namespace cs {

// The J1939 parameter groups the converter receives (J1939_Rec_Frames.xml). No button shows it in this build.
class TFReceiveJ1939 : public TableWindow {
    Q_OBJECT
public:
    explicit TFReceiveJ1939(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
