#pragma once
// exec() of a window whose file cannot be read: it must return at once without the window ever being
// shown. A window that does show is closed again after a while, so the fault fails the test rather than
// hanging it.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/qt/file_dialog.h"

namespace cs::test {

class ShowCounter : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

inline void Expect_Not_Opened(FileDialog& window) {
    ShowCounter counter;
    window.installEventFilter(&counter);
    QTimer guard;  // stopped with this function: it never reaches a later showing
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &window, &QDialog::reject);
    guard.start(5000);
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(counter.shown, 0) << "the window was shown";
    EXPECT_FALSE(window.isVisible());
    window.removeEventFilter(&counter);
}

}  // namespace cs::test
