#pragma once
// Driving the program on the real display as a person does: windows are used only once they are exposed
// and active, input arrives as mouse and key events, message boxes are real and answered by their
// buttons. A modal window's exec() does not return until it closes, so the steps taken in it run from
// inside its own event loop.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace cs::test {

// Generous bounds: a fault must not hang the run; they are no measure of speed.
inline constexpr int kWindowWaitMs = 20000;

inline bool Ready_For_Input(QWidget* window) {
    return QTest::qWaitForWindowExposed(window, kWindowWaitMs) &&
           QTest::qWaitFor([window] { return window->isActiveWindow(); }, kWindowWaitMs);
}

// The modal window of type Window once it is the active, exposed, modal window; nullptr after the bound.
template <class Window>
Window* Wait_For_Modal() {
    Window* found = nullptr;
    const bool came = QTest::qWaitFor(
        [&found] {
            found = qobject_cast<Window*>(QApplication::activeModalWidget());
            return found && found->isVisible();
        },
        kWindowWaitMs);
    return came && Ready_For_Input(found) ? found : nullptr;
}

// Input goes to the window as the platform delivers it: Qt finds the widget under the pointer, and keys
// reach whichever widget has the focus at that moment (a cell editor opened by the first key takes the next).
inline void Click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, at.isNull() ? widget->rect().center() : at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

inline void Double_Click(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, at));
}

// The window that has the keyboard focus; after a list or a box closes, the window manager gives the focus
// back a moment later, the more so on a busy machine.
inline QWindow* Focus_Window() {
    if (!QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, kWindowWaitMs)) return nullptr;
    return QGuiApplication::focusWindow();
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* window = Focus_Window();
    ASSERT_NE(window, nullptr) << "no window has the focus";
    QTest::keyClick(window, key, modifiers);
}

inline void Type(const QString& text) {
    for (const QChar c : text) {
        QWindow* window = Focus_Window();
        ASSERT_NE(window, nullptr) << "no window has the focus";
        QTest::keyClick(window, c.toLatin1());
    }
}

// Presses `opener`, which opens a modal window of type Window, and runs `steps` on that window once it
// can take input; `steps` is expected to close it. A window still open afterwards (or one that never
// became active) is a failure and is closed, so the run goes on.
template <class Window>
void In_Modal(QWidget* opener, const std::function<void(Window&)>& steps) {
    bool reached = false;
    QTimer::singleShot(0, [&] {
        Window* window = Wait_For_Modal<Window>();
        if (!window) return;
        reached = true;
        steps(*window);
        if (QTest::qWaitFor([window] { return !window->isVisible(); }, kWindowWaitMs)) return;
        ADD_FAILURE() << "the window stayed open: " << window->objectName().toStdString();
        window->reject();
    });
    // Whatever stays open by mistake is closed after the bound, so that exec() returns.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    watchdog.start(6 * kWindowWaitMs);
    Click(opener);
    EXPECT_TRUE(reached) << "no " << Window::staticMetaObject.className() << " became active";
}

// Ends every window's modal loop (exec() marks the window modal while it runs) after the bound, so that a window which never returns from exec()
// fails the test instead of hanging it.
class ModalWatchdog {
public:
    ModalWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->testAttribute(Qt::WA_ShowModal)) {
                    ADD_FAILURE() << "a window stayed in its modal loop: " << dialog->objectName().toStdString();
                    dialog->done(QDialog::Rejected);
                }
        });
        timer_.start(3 * kWindowWaitMs);
    }

private:
    QTimer timer_;
};

// Answers the next message box (a real one) with `button` once it is active; its text goes to *text.
inline void Answer_Next_Box(QMessageBox::StandardButton button, QString* text) {
    QTimer::singleShot(0, [button, text] {
        QMessageBox* box = Wait_For_Modal<QMessageBox>();
        if (!box) {
            ADD_FAILURE() << "no message box came";
            return;
        }
        if (text) *text = box->text();
        Click(box->button(button));
    });
}

// Texts drawn narrower than they are: labels, check boxes and buttons of the window that are visible
// (those inside `apart` left out).
inline QStringList Clipped_Texts(QWidget* window, const QWidget* apart = nullptr) {
    QStringList clipped;
    const auto leftOut = [apart](const QWidget* widget) { return apart && apart->isAncestorOf(widget); };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || leftOut(label) || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
            continue;
        const int room =
            label->contentsRect().width() - 2 * std::max(0, label->margin()) - std::max(0, label->indent());
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > room)
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(label->objectName(), label->text())
                           .arg(needed)
                           .arg(room);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || leftOut(button) || button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        const int needed = button->fontMetrics().horizontalAdvance(shown);
        if (needed > contents.width())
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(button->objectName(), shown)
                           .arg(needed)
                           .arg(contents.width());
    }
    return clipped;
}

}  // namespace cs::test
