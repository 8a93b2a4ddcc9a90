#pragma once
#include "tables/table_window.h"

namespace cs {

// The CANopen PDOs (PDO_CANopen.xml) on the pages Receive PDO and Transmit PDO, shown by the main window's
// "Set PDO Access" button.
class TFSet_PDO_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFSet_PDO_Access(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
