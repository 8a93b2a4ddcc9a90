#include "family/tfsetaccess.h"

#include "family/modbus_master_table.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = Modbus_Master_Schema(),
                             .file = &ProjectFiles::ModbusM_SetAccess,
                             .caption = 1200,
                             .description = 1201,
                             .firstButtonCaption = 1202,
                             .firstButtonHint = 1208,
                             .clientWidth = 1050,
                             .clientHeight = 337};
}

}  // namespace

TFSetAccess::TFSetAccess(SharedState& state, QWidget* parent) : TableWindow(state, Window_Config(), parent) {
    setObjectName(QStringLiteral("TFSetAccess"));
}

const std::vector<std::string>& TFSetAccess::List_Publish_Topic() { return Data().Grid(0).Choices(kMbrTopic); }

int TFSetAccess::ComboItem_Topic(int row) { return Data().Grid(0).At(row, kMbrTopic).choiceIndex; }

void TFSetAccess::Prepare_Show() {
    GridData& read = Data().Grid(0);
    GridData& write = Data().Grid(1);
    read.Set_Hidden(kMbrTopic, true);
    read.Set_Hidden(kMbrPosition, false);
    read.Set_Hidden(kMbrBit, false);
    NByte_IN = kModbusNByte;
    NByte_OUT = kModbusNByte;
    read.Set_Choices(kMbrPosition, Number_Choices(0, NByte_IN - 1));
    write.Set_Choices(kMbwPosition, Number_Choices(0, NByte_OUT - 1));
}

std::optional<Message> TFSetAccess::Check(const TableData& data) const {
    return Modbus_Master_Check(data, NByte_IN, NByte_OUT);
}

}  // namespace cs
