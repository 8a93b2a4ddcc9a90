#pragma once
#include <QApplication>

namespace cs {

class TFMontavoreFirmWare;

// The application object with the program's general error report: an exception that escapes an event
// handler (an ill-formed project file, a file that cannot be read) is shown in an error box and the
// program goes on running.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// SIGTERM and SIGINT close the main window the ordinary way, so the settings are saved.
void Close_On_Termination_Signals(TFMontavoreFirmWare* window);

}  // namespace cs
