// TFParGen::Set_Lang: the texts of the communication parameters window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/par_gen_fields.h"
#include "comm/tfpargen.h"
#include "comm/tfpargen_tls.h"
#include "foundation/qt/qt_text.h"

namespace cs {

// Numbers 400–405 are the window's own texts. Each row takes its caption and hint from its table
// entry: the label and a box both get the caption, and an address's octets get hint to hint+3. The
// TLS rows and Fit_Captions run last so that the widths are measured on the final texts.
void TFParGen::Set_Lang() {
    const auto text = [this](int number) { return Text(state_, number); };
    const auto caption = [&text](auto* control, int number) { control->setText(text(number)); };
    const auto hint = [&text](QWidget* control, int number) { control->setToolTip(text(number)); };
    // The four octet hints of an address are consecutive numbers: first to fourth byte.
    const auto octetHints = [&hint](const OctetEdits& octets, int first) {
        for (size_t i = 0; i < octets.size(); ++i) hint(octets[i], first + static_cast<int>(i));
    };

    setWindowTitle(text(400));
    caption(L_SW_Desc, 401);
    caption(Btn_OK, 402);
    caption(Btn_Cancel, 403);
    hint(Btn_OK, 404);
    hint(Btn_Cancel, 405);

    for (const FieldControls& c : controls_) {
        const ParGenField& field = *c.field;
        if (c.label) caption(c.label, field.caption);
        if (c.box) caption(c.box, field.caption);
        for (QWidget* editor : std::initializer_list<QWidget*>{c.line, c.longText, c.box})
            if (editor) hint(editor, field.hint);
        if (c.octets[0]) octetHints(c.octets, field.hint);
    }
    TLS_Rows->Set_Lang();
    Fit_Captions();
}

void TFParGen::Fit_Captions() {
    std::vector<QWidget*> bodies;
    for (CategoryPanel* panel : panels_) bodies.push_back(panel->body());
    // A negative overflow counts as 0, so the column and window never shrink below kClientWidth.
    const int extra = std::max(0, panel_grid::Caption_Overflow(bodies));
    panel_grid::Widen_Caption_Column(bodies, extra);
    clientWidth_ = kClientWidth + extra;
    // The window is resized only when the width actually differs, keeping the current height.
    if (width() != clientWidth_) resize(clientWidth_, height());
    Place_Bands();
}

}  // namespace cs
