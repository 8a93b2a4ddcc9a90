#include "family/tfbacnetslavesetaccess.h"

#include "family/bacnet_slave_table.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = BACnet_Slave_Schema(),
                             .file = &ProjectFiles::BACnet_Slave_SetAccess,
                             .caption = 2300,
                             .description = 2301,
                             .firstButtonCaption = 2302,
                             .firstButtonHint = 2308,
                             .clientWidth = 800,
                             .clientHeight = 450};
}

}  // namespace

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(SharedState& state, QWidget* parent)
    : TableWindow(state, Window_Config(), parent) {
    setObjectName(QStringLiteral("TFBACnetSlaveSetAccess"));
}

void TFBACnetSlaveSetAccess::Prepare_Show() {
    NByte = kBACnetSlaveNByte;
    int rows = 0;
    try {
        rows = BACnet_Slave_Row_Count(state_.Files.ParGen);
    } catch (const UserError&) {
        Data().Reset();  // no rows of an earlier showing stay on view
        throw;
    }
    for (GridData& grid : Data().grids)
        if (grid.Data_Rows() != rows) grid.Set_Data_Rows(rows);
}

std::optional<Message> TFBACnetSlaveSetAccess::Check(const TableData& data) const {
    return BACnet_Slave_Check(data, NByte);
}

}  // namespace cs
