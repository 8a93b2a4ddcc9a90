// The configurator: no command-line options, no environment variables of its own.
#include <QCoreApplication>

#include "app/application.h"
#include "app/main_window.h"
#include "foundation/shared_state.h"

int main(int argc, char** argv) {
    cs::Application app(argc, argv);
    cs::SharedState state;
    cs::TFMontavoreFirmWare window(state, QCoreApplication::applicationDirPath().toStdString());
    cs::Close_On_Termination_Signals(&window);
    window.show();
    return app.exec();
}
