/*
 * Sets up the DeviceNet network window on the shared TableWindow: the DNet schema, the
 * DNETM_Net.xml file and texts 3000 to 3008, with checks left to DNet_Check.
 */
#include "family/tfdnet.h"

#include "family/dnet_table.h"

namespace cs {

TFDNet::TFDNet(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = DNet_Schema(),
                                    .file = &ProjectFiles::DNETM_Net,
                                    .caption = 3000,
                                    .description = 3001,
                                    .firstButtonCaption = 3002,
                                    .firstButtonHint = 3008,
                                    .clientWidth = 660,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFDNet"));
}

// Check only forwards the whole table to DNet_Check, which holds this grid's rules.
std::optional<Message> TFDNet::Check(const TableData& data) const { return DNet_Check(data); }

}  // namespace cs
