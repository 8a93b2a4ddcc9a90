#pragma once
#include "tables/table_window.h"

namespace cs {

// The slaves of the DeviceNet network (DNETM_Net.xml), shown by the main window's "DeviceNet Network" button.
class TFDNet : public TableWindow {
    Q_OBJECT
public:
    explicit TFDNet(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
