#pragma once
// Every field of the communication window can be scrolled into its viewport and is then seen whole; the
// panels are as wide as the viewport.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/tfpargen.h"

namespace cs::test {

inline void Expect_Every_Field_Reachable(TFParGen& window, const std::string& when) {
    QWidget* viewport = window.CPG->viewport();
    QWidget* stack = window.CPG->widget();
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
        window.CPG->ensureVisible(inStack.center().x(), inStack.center().y(), inStack.width() / 2 + 1,
                                  inStack.height() / 2 + 1);
        QApplication::processEvents();
        const QRect shown(field->mapTo(viewport, QPoint(0, 0)), field->size());
        EXPECT_FALSE(shown.isEmpty()) << when << ": " << field->objectName().toStdString();
        EXPECT_TRUE(viewport->rect().contains(shown))
            << when << ": " << field->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " "
            << shown.width() << "x" << shown.height() << " in a viewport of " << viewport->width() << "x"
            << viewport->height() << " (scrolled " << window.CPG->verticalScrollBar()->value() << " of "
            << window.CPG->verticalScrollBar()->maximum() << ", panels " << stack->height() << " high)";
        ++seen;
    }
    EXPECT_GT(seen, 20) << when;
    window.CPG->verticalScrollBar()->setValue(0);
}

}  // namespace cs::test
