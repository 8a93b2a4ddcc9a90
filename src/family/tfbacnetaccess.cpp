/*
 * Window for the BACnet master read and write pages. Prepare_Show sets both byte sizes to
 * kBACnetMasterNByte at each showing, and Check passes them to BACnet_Master_Check.
 */
#include "family/tfbacnetaccess.h"

#include "family/bacnet_master_table.h"
#include "family/family_table_window.h"

namespace cs {

TFBACnetAccess::TFBACnetAccess(SharedState& state, QWidget* parent)
    : TableWindow(state, Table_Window_Config(Window_Entry("TFBACnetAccess")), parent) {
    setObjectName(QStringLiteral("TFBACnetAccess"));
}

void TFBACnetAccess::Prepare_Show() {
    NByte_IN = kBACnetMasterNByte;
    NByte_OUT = kBACnetMasterNByte;
}

std::optional<Message> TFBACnetAccess::Check(const TableData& table) const {
    return BACnet_Master_Check(table, NByte_IN, NByte_OUT);
}

}  // namespace cs
