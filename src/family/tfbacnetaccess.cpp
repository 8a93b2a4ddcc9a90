#include "family/tfbacnetaccess.h"

#include "family/bacnet_master_table.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = BACnet_Master_Schema(),
                             .file = &ProjectFiles::BACnet_Master_Access,
                             .caption = 2100,
                             .description = 2101,
                             .firstButtonCaption = 2102,
                             .firstButtonHint = 2108,
                             .clientWidth = 1250,
                             .clientHeight = 400};
}

}  // namespace

TFBACnetAccess::TFBACnetAccess(SharedState& state, QWidget* parent) : TableWindow(state, Window_Config(), parent) {
    setObjectName(QStringLiteral("TFBACnetAccess"));
}

void TFBACnetAccess::Prepare_Show() {
    NByte_IN = kBACnetMasterNByte;
    NByte_OUT = kBACnetMasterNByte;
}

std::optional<Message> TFBACnetAccess::Check(const TableData& data) const {
    return BACnet_Master_Check(data, NByte_IN, NByte_OUT);
}

}  // namespace cs
