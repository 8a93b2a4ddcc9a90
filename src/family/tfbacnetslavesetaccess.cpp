/*
 * Window for the BACnet slave object table. Each showing sets the byte size and resizes every grid
 * to the row count read from ParGen, and Check passes that size to BACnet_Slave_Check.
 */
#include "family/tfbacnetslavesetaccess.h"

#include "family/bacnet_slave_table.h"
#include "family/family_table_window.h"
#include "foundation/user_error.h"

namespace cs {

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(SharedState& state, QWidget* parent)
    : TableWindow(state, Table_Window_Config(Window_Entry("TFBACnetSlaveSetAccess")), parent) {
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
    // Grids already at that row count are left as they are.
    for (GridData& grid : Data().grids)
        if (grid.Data_Rows() != rows) grid.Set_Data_Rows(rows);
}

std::optional<Message> TFBACnetSlaveSetAccess::Check(const TableData& table) const {
    return BACnet_Slave_Check(table, NByte);
}

}  // namespace cs
