#pragma once
#include "tables/table_window.h"

namespace cs {

// The CANopen SDO client's requests (SDO_Client_CANopen.xml) on the pages SDO Read and SDO Write, shown by
// the main window's "Set SDO Client" button.
class TFSet_SDO_Client_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFSet_SDO_Client_Access(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
