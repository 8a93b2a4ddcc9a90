/*
 * Configures the CANopen PDO window on the shared TableWindow with the PDO schema, PDO_CANopen.xml
 * and a 1110 by 400 client area.
 */
#include "family/tfset_pdo_access.h"

#include "family/pdo_table.h"

namespace cs {

TFSet_PDO_Access::TFSet_PDO_Access(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = PDO_Schema(),
                                    .file = &ProjectFiles::PDO_CANopen,
                                    .caption = 2700,
                                    .description = 2701,
                                    .firstButtonCaption = 2702,
                                    .firstButtonHint = 2708,
                                    .clientWidth = 1110,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFSet_PDO_Access"));
}

// PDO_Check receives the whole table, both pages together, and its result is returned as is.
std::optional<Message> TFSet_PDO_Access::Check(const TableData& data) const { return PDO_Check(data); }

}  // namespace cs
