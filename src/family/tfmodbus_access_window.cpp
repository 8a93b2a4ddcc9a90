/*
 * Gives both Modbus master windows their shared showing and Topic access: every column index goes
 * through shift_, so one set of column names serves grids with or without the endpoint columns.
 */
#include "family/tfmodbus_access_window.h"

namespace cs {

ModbusAccessWindow::ModbusAccessWindow(SharedState& state, TableWindowConfig config, bool withEndpoint, QWidget* parent)
    : TableWindow(state, std::move(config), parent), shift_(withEndpoint ? kModbusEndpointColumns : 0) {}

const std::vector<std::string>& ModbusAccessWindow::List_Publish_Topic() {
    return Data().Grid(0).Choices(Read_Column(kMbrTopic));
}

int ModbusAccessWindow::ComboItem_Topic(int row) { return Data().Grid(0).At(row, Read_Column(kMbrTopic)).choiceIndex; }

void ModbusAccessWindow::Prepare_Show() {
    GridData& read = Data().Grid(0);
    GridData& write = Data().Grid(1);
    read.Set_Hidden(Read_Column(kMbrTopic), true);
    read.Set_Hidden(Read_Column(kMbrPosition), false);
    read.Set_Hidden(Read_Column(kMbrBit), false);
    // Both sizes are reset to kModbusNByte before the Position lists are built from them; the
    // subclasses' Check reads these same values.
    NByte_IN = kModbusNByte;
    NByte_OUT = kModbusNByte;
    read.Set_Choices(Read_Column(kMbrPosition), Number_Choices(0, NByte_IN - 1));
    write.Set_Choices(Write_Column(kMbwPosition), Number_Choices(0, NByte_OUT - 1));
}

}  // namespace cs
