#pragma once
#include "tables/table_window.h"

namespace cs {

// "Set SNMP Access": the objects and traps of the converter's SNMP agent (SNMP_Trap.xml).
class TFSNMP_Trap_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFSNMP_Trap_Access(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
