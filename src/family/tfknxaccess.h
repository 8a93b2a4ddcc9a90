#pragma once
#include "tables/table_window.h"

namespace cs {

// "KNX Access": the KNX telegrams of the converter (KNX_SetAccess.xml).
class TFKNXAccess : public TableWindow {
    Q_OBJECT
public:
    explicit TFKNXAccess(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
