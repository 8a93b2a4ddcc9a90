#pragma once
#include "family/tfmodbus_access_window.h"

namespace cs {

// The Modbus master access window (ModbusM_SetAccess.xml): the Modbus Read and Modbus Write pages.
class TFSetAccess : public ModbusAccessWindow {
    Q_OBJECT
public:
    explicit TFSetAccess(SharedState& state, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
