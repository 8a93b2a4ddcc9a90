#pragma once
// Pictures of whole windows for the README. On a real X server (xcb) the window is taken from the screen
// with the window manager's frame around it, once the frame is there; elsewhere the window draws itself.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    const auto onScreenFramed = [window] {
        return window->windowHandle() && window->windowHandle()->isExposed() &&
               window->frameGeometry() != window->geometry();
    };
    QElapsedTimer timer;
    timer.start();
    while (!onScreenFramed() && timer.elapsed() < 5000) Settle(50);
    if (!onScreenFramed()) return false;  // a picture without its frame is not the window as users see it
    // A grab taken before the window is on the screen comes back as a single pixel: taken again once the
    // window system has caught up, and refused if it stays so, rather than saved as a picture.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Settle(300);
        const QRect frame = window->frameGeometry();
        const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (shot.width() >= window->width() && shot.height() >= window->height()) return shot.save(file);
    }
    return false;
}

}  // namespace cs::test
