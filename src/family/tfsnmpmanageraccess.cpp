/*
 * Configures the SNMP Manager window on TableWindow: the SNMP manager schema bound to
 * SNMP_Manager.xml, a 1300 by 400 client area and texts from 3900.
 */
#include "family/tfsnmpmanageraccess.h"

#include "family/snmp_manager_table.h"

namespace cs {

// Caption 3900, description 3901, first button caption 3902 and hint 3908 follow the block layout
// the other table windows use.
TFSNMPManagerAccess::TFSNMPManagerAccess(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = SNMP_Manager_Schema(),
                                    .file = &ProjectFiles::SNMP_Manager,
                                    .caption = 3900,
                                    .description = 3901,
                                    .firstButtonCaption = 3902,
                                    .firstButtonHint = 3908,
                                    .clientWidth = 1300,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFSNMPManagerAccess"));
}

std::optional<Message> TFSNMPManagerAccess::Check(const TableData& data) const { return SNMP_Manager_Check(data); }

}  // namespace cs
