#include "tables/tfiec61850_variables.h"

#include "tables/iec61850_variables.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    return TableWindowConfig{.schema = Iec61850_Variables_Schema(),
                             .file = &ProjectFiles::IEC61850_Variables,
                             .caption = 900,
                             .description = 901,
                             .firstButtonCaption = 902,
                             .firstButtonHint = 908,
                             .clientWidth = 1155,
                             .clientHeight = 337};
}

}  // namespace

TFIEC61850_Variables::TFIEC61850_Variables(SharedState& state, QWidget* parent)
    : TableWindow(state, Window_Config(), parent) {
    setObjectName(QStringLiteral("TFIEC61850_Variables"));
}

void TFIEC61850_Variables::Prepare_Show() { NByte_IN = kIec61850_NByte_IN; }

std::optional<Message> TFIEC61850_Variables::Check(const TableData& data) const {
    return Controllo_Dati_Iec61850(data.Grid(0), NByte_IN);
}

}  // namespace cs
