#pragma once
// Pictures of whole windows for the README. On a real X server (xcb) the window is taken from the screen
// with the window manager's frame around it, once the frame is there; elsewhere the window draws itself.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace cs::test {

inline bool On_Real_Display() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Lets the window system catch up for a while (paints, the frame, input from outside the process).
inline void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

inline bool Save_Framed_Shot(QWidget* window, const QString& file) {
    if (!On_Real_Display()) return window->grab().save(file);
    window->raise();
    window->activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (window->frameGeometry() == window->geometry() && timer.elapsed() < 3000) Settle(50);
    Settle(300);
    const QRect frame = window->frameGeometry();
    return window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
}

}  // namespace cs::test
