/*
 * Sets up the KNX Access window on the shared TableWindow with the KNX access schema, the
 * KNX_SetAccess.xml file and a 1300 by 400 client area.
 */
#include "family/tfknxaccess.h"

#include "family/knx_access_table.h"

namespace cs {

// Text numbers follow one block: caption 3400, description 3401, first button caption 3402 and its
// hint 3408.
TFKNXAccess::TFKNXAccess(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = KNX_Access_Schema(),
                                    .file = &ProjectFiles::KNX_SetAccess,
                                    .caption = 3400,
                                    .description = 3401,
                                    .firstButtonCaption = 3402,
                                    .firstButtonHint = 3408,
                                    .clientWidth = 1300,
                                    .clientHeight = 400},
                  parent) {
    setObjectName(QStringLiteral("TFKNXAccess"));
}

std::optional<Message> TFKNXAccess::Check(const TableData& data) const { return KNX_Access_Check(data); }

}  // namespace cs
