#pragma once
// The controls of the communication window found by their object names, as a person finds them by
// their place; and the check that every field can be scrolled into view.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <stdexcept>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/tfpargen.h"

namespace cs::test {

// The control of this name; a name the window lacks fails the test.
template <class Control>
Control* Named(const QWidget& window, const QString& name) {
    Control* control = window.findChild<Control*>(name);
    if (!control) throw std::logic_error("the window has no control " + name.toStdString());
    return control;
}
inline QLineEdit* Edit_Of(const QWidget& w, const char* name) { return Named<QLineEdit>(w, name); }
inline LongTextEdit* Long_Text_Of(const QWidget& w, const char* name) { return Named<LongTextEdit>(w, name); }
inline QCheckBox* Box_Of(const QWidget& w, const char* name) { return Named<QCheckBox>(w, name); }
inline QLabel* Label_Of(const QWidget& w, const char* name) { return Named<QLabel>(w, name); }
inline CategoryPanel* Panel_Of(const QWidget& w, const char* name) { return Named<CategoryPanel>(w, name); }
inline QPushButton* Button_Of(const QWidget& w, const char* name) { return Named<QPushButton>(w, name); }
inline QScrollArea* Group_Of(const QWidget& w) { return Named<QScrollArea>(w, QStringLiteral("CPG")); }
// The four fields of an address, named prefix1 to prefix4.
inline OctetEdits Octets_Of(const QWidget& w, const char* prefix) {
    OctetEdits octets{};
    for (size_t i = 0; i < octets.size(); ++i)
        octets[i] = Named<QLineEdit>(w, QString::fromLatin1(prefix) + QString::number(i + 1));
    return octets;
}

inline void Expect_Every_Field_Reachable(TFParGen& window, const std::string& when) {
    QWidget* viewport = Group_Of(window)->viewport();
    QWidget* stack = Group_Of(window)->widget();
    for (CategoryPanel* panel : stack->findChildren<CategoryPanel*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(panel->width(), viewport->width()) << when << ": " << panel->objectName().toStdString();
    QList<QWidget*> fields;
    for (QLineEdit* edit : stack->findChildren<QLineEdit*>()) fields << edit;
    for (LongTextEdit* edit : stack->findChildren<LongTextEdit*>()) fields << edit;
    for (QCheckBox* box : stack->findChildren<QCheckBox*>()) fields << box;
    int seen = 0;
    for (QWidget* field : fields) {
        if (!field->isVisibleTo(&window)) continue;
        // The whole field, not only its text cursor (which is what ensureWidgetVisible shows of a line edit).
        const QRect inStack(field->mapTo(stack, QPoint(0, 0)), field->size());
        Group_Of(window)->ensureVisible(inStack.center().x(), inStack.center().y(), inStack.width() / 2 + 1,
                                        inStack.height() / 2 + 1);
        QApplication::processEvents();
        const QRect shown(field->mapTo(viewport, QPoint(0, 0)), field->size());
        EXPECT_FALSE(shown.isEmpty()) << when << ": " << field->objectName().toStdString();
        EXPECT_TRUE(viewport->rect().contains(shown))
            << when << ": " << field->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " "
            << shown.width() << "x" << shown.height() << " in a viewport of " << viewport->width() << "x"
            << viewport->height() << " (scrolled " << Group_Of(window)->verticalScrollBar()->value() << " of "
            << Group_Of(window)->verticalScrollBar()->maximum() << ", panels " << stack->height() << " high)";
        ++seen;
    }
    EXPECT_GT(seen, 20) << when;
    Group_Of(window)->verticalScrollBar()->setValue(0);
}

}  // namespace cs::test
