#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

namespace cs {

// A control of the given kind made on parent, with the object name tests and style sheets find it by,
// at a fixed place in its parent.
template <class Control>
Control* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

template <class Control>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return Place<Control>(parent, name, QRect(left, top, width, height));
}

}  // namespace cs
