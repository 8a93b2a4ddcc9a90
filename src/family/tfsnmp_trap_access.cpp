/*
 * Configures the SNMP agent window on the shared TableWindow with the SNMP trap schema,
 * SNMP_Trap.xml, texts 4000 to 4008 and a 1300 by 400 area.
 */
#include "family/tfsnmp_trap_access.h"

#include "family/snmp_trap_table.h"

namespace cs {

TFSNMP_Trap_Access::TFSNMP_Trap_Access(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = SNMP_Trap_Schema(),
                                    .file = &ProjectFiles::SNMP_Trap,
                                    .caption = 4000,
                                    .description = 4001,
                                    .firstButtonCaption = 4002,
                                    .firstButtonHint = 4008,
                                    .clientWidth = 1300,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFSNMP_Trap_Access"));
}

// Check forwards the table untouched to SNMP_Trap_Check, which holds this window's rules.
std::optional<Message> TFSNMP_Trap_Access::Check(const TableData& data) const { return SNMP_Trap_Check(data); }

}  // namespace cs
