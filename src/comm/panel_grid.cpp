#include "comm/panel_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "comm/long_text_edit.h"

namespace cs::panel_grid {

int Field_Y(int row) { return 9 + row * kRowStep; }

QLabel* Add_Label(QWidget* body, int row, const QString& name) {
    auto* label = new QLabel(body);
    label->setObjectName(name);
    label->setGeometry(kLabelX, Field_Y(row) + 3, kFieldX - kLabelX - 4, 15);
    return label;
}

QLineEdit* Add_Edit(QWidget* body, int row, const QString& name) {
    auto* edit = new QLineEdit(body);
    edit->setObjectName(name);
    edit->setGeometry(kFieldX, Field_Y(row), kFieldWidth, kFieldHeight);
    return edit;
}

LongTextEdit* Add_Long_Text(QWidget* body, int row, const QString& name) {
    auto* edit = new LongTextEdit(body);
    edit->setObjectName(name);
    edit->setGeometry(kFieldX, Field_Y(row), kFieldWidth, kLongTextHeight);
    return edit;
}

QCheckBox* Add_Check(QWidget* body, int row, const QString& name, int width) {
    auto* box = new QCheckBox(body);
    box->setObjectName(name);
    box->setGeometry(kLabelX, Field_Y(row) + 2, width, 17);
    return box;
}

std::array<QLineEdit*, 4> Add_Octets(QWidget* body, int row, const QString& prefix) {
    std::array<QLineEdit*, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        const int x = kFieldX + i * kOctetStep;
        auto* edit = new QLineEdit(body);
        edit->setObjectName(prefix + QString::number(i + 1));
        edit->setGeometry(x, Field_Y(row), kOctetWidth, kFieldHeight);
        octets[static_cast<size_t>(i)] = edit;
        if (i == 3) continue;
        auto* dot = new QLabel(QStringLiteral("."), body);
        dot->setGeometry(x + kOctetWidth, Field_Y(row) + 5, kOctetStep - kOctetWidth, 15);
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

}  // namespace cs::panel_grid
