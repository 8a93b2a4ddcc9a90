#pragma once
#include "tables/table_window.h"

namespace cs {

// The CANopen SDO server's objects (SDO_Server_CANopen.xml) on the pages SDO Read and SDO Write, shown by
// the main window's "Set SDO Server" button.
class TFSet_SDO_Server_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFSet_SDO_Server_Access(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
