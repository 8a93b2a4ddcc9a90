/*
 * Builds the controls of communication panels at fixed grid places and records each control's grid
 * x and width as dynamic properties. The Add_ functions create named children of a panel body and
 * place them through Placed. Caption_Overflow measures by how much the widest caption outgrows its
 * grid width. Widen_Caption_Column then shifts the field column and widens the captions by an
 * amount it always applies to the recorded grid values, never to the current geometry. Calls
 * therefore never add up, and an extra of 0 puts every control back on the grid.
 */
#include "comm/panel_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "comm/long_text_edit.h"

namespace cs::panel_grid {

namespace {

// Each control the grid places remembers its place, so that the field column can move and move back.
const char* const kGridX = "panelGridX";
const char* const kGridWidth = "panelGridWidth";

// Sets the geometry and records x and width, which are the values Grid_X and Grid_Width read back
// later.
template <typename Widget>
Widget* Placed(Widget* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    widget->setProperty(kGridX, x);
    widget->setProperty(kGridWidth, width);
    return widget;
}

// Takes only the direct children of each body that Placed positioned; other children are left
// alone.
std::vector<QWidget*> Placed_Children(const std::vector<QWidget*>& bodies) {
    std::vector<QWidget*> placed;
    for (QWidget* body : bodies)
        for (QWidget* child : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->property(kGridX).isValid()) placed.push_back(child);
    return placed;
}

int Grid_X(const QWidget* widget) { return widget->property(kGridX).toInt(); }
int Grid_Width(const QWidget* widget) { return widget->property(kGridWidth).toInt(); }

// A caption stands in front of the field column: a label, or a check box followed by fields on its row.
bool Is_Caption(const QWidget* widget) {
    // A caption starts at the label column and ends at or before the field column. A label ends at
    // 14 + 173 = 187, and a 175-wide check box at 189, so both count. A default 415-wide check box
    // ends at 429 and does not.
    return Grid_X(widget) == kLabelX && Grid_X(widget) + Grid_Width(widget) <= kFieldX;
}

// A check box is measured by its size hint, which includes its indicator, and a label by its
// text's advance. Any other widget counts as 0, so it never overflows.
int Text_Width(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) return box->sizeHint().width();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->fontMetrics().horizontalAdvance(label->text());
    return 0;
}

}  // namespace

// For example, row 2 is at y 9 + 2 * 28 = 65.
int Field_Y(int row) { return 9 + row * kRowStep; }

QLabel* Add_Label(QWidget* body, int row, const QString& name) {
    auto* label = new QLabel(body);
    label->setObjectName(name);
    // The label sits 3 pixels lower than its field and ends 4 pixels short of the field column.
    return Placed(label, kLabelX, Field_Y(row) + 3, kFieldX - kLabelX - 4, 15);
}

QLineEdit* Add_Edit(QWidget* body, int row, const QString& name) {
    auto* edit = new QLineEdit(body);
    edit->setObjectName(name);
    return Placed(edit, kFieldX, Field_Y(row), kFieldWidth, kFieldHeight);
}

LongTextEdit* Add_Long_Text(QWidget* body, int row, const QString& name) {
    auto* edit = new LongTextEdit(body);
    edit->setObjectName(name);
    return Placed(edit, kFieldX, Field_Y(row), kFieldWidth, kLongTextHeight);
}

QCheckBox* Add_Check(QWidget* body, int row, const QString& name, int width) {
    auto* box = new QCheckBox(body);
    box->setObjectName(name);
    return Placed(box, kLabelX, Field_Y(row) + 2, width, 17);
}

std::array<QLineEdit*, 4> Add_Octets(QWidget* body, int row, const QString& prefix) {
    std::array<QLineEdit*, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        const int x = kFieldX + i * kOctetStep;
        auto* edit = new QLineEdit(body);
        edit->setObjectName(prefix + QString::number(i + 1));
        Placed(edit, x, Field_Y(row), kOctetWidth, kFieldHeight);
        octets[static_cast<size_t>(i)] = edit;
        // The fourth octet has no dot after it. Each dot fills the 6-pixel gap (61 - 55) between
        // two octets.
        if (i == 3) continue;
        auto* dot = new QLabel(QStringLiteral("."), body);
        Placed(dot, x + kOctetWidth, Field_Y(row) + 5, kOctetStep - kOctetWidth, 15);
        dot->setAlignment(Qt::AlignHCenter);
    }
    return octets;
}

int Lowest_Bottom(const QWidget* body) {
    int bottom = 0;
    for (const QWidget* child : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) bottom = std::max(bottom, child->geometry().bottom() + 1);
    return bottom;
}

int Caption_Overflow(const std::vector<QWidget*>& bodies) {
    int overflow = 0;
    for (const QWidget* child : Placed_Children(bodies))
        if (Is_Caption(child)) overflow = std::max(overflow, Text_Width(child) - Grid_Width(child));
    return overflow;
}

void Widen_Caption_Column(const std::vector<QWidget*>& bodies, int extra) {
    for (QWidget* child : Placed_Children(bodies)) {
        QRect place = child->geometry();
        // Fields and dots move to their recorded x plus extra.
        if (Grid_X(child) >= kFieldX) {
            place.moveLeft(Grid_X(child) + extra);
        } else if (Is_Caption(child)) {
            place.setWidth(Grid_Width(child) + extra);
        } else {
            // A wide check box ignores extra and grows to its text, never narrower than its grid
            // width.
            place.setWidth(std::max(Grid_Width(child), Text_Width(child)));  // a check box alone on its row
        }
        child->setGeometry(place);
    }
}

}  // namespace cs::panel_grid
