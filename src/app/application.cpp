/*
 * Sets the program font on the QApplication, turns exceptions that escape event handlers into
 * error boxes, and carries SIGTERM and SIGINT through a socket pair into the event loop.
 */
#include "app/application.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "app/main_window.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/window_style.h"

namespace cs {
namespace {

// Both ends of the socket pair made in Close_On_Termination_Signals; they stay -1 until that call
// succeeds.
int g_signalPipe[2] = {-1, -1};

// Writes one byte into end 0 so that the notifier on end 1 wakes the event loop.
void On_Signal(int) {
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[0], &byte, 1);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { setFont(Program_Font()); }

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Dialogs::Show_Error(activeWindow(), error);
    } catch (...) {
        Dialogs::Show_Error(activeWindow(), QStringLiteral("Unexpected error"));
    }
    // Reached only after an error box has been shown, and the event then counts as not handled.
    return false;
}

void Close_On_Termination_Signals(TFMontavoreFirmWare* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[1], &byte, 1);
        // Disabled after the first signal, so Close_From_Signal runs once however many signals
        // follow.
        notifier->setEnabled(false);
        window->Close_From_Signal();
    });
    struct sigaction action {};
    action.sa_handler = On_Signal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace cs
