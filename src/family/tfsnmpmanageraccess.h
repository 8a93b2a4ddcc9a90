#pragma once
#include "tables/table_window.h"

namespace cs {

// "SNMP Manager": the agents' objects the converter reads and writes (SNMP_Manager.xml).
class TFSNMPManagerAccess : public TableWindow {
    Q_OBJECT
public:
    explicit TFSNMPManagerAccess(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
