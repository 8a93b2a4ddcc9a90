#pragma once
#include "family/tfmodbus_access_window.h"

namespace cs {

// The Modbus TCP master access window (ModbusTCPM_SetAccess.xml): the Modbus master pages with each
// slave's IP address and port.
class TFModbus_TCP_Master_Set_Access : public ModbusAccessWindow {
    Q_OBJECT
public:
    explicit TFModbus_TCP_Master_Set_Access(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
