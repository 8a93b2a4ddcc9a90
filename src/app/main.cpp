// The configurator: no command-line options, no environment variables of its own.
#include "app/application.h"
#include "app/main_window.h"
#include "foundation/shared_state.h"

int main(int argc, char** argv) {
    cs::Application app(argc, argv);
    cs::SharedState state;
    // The folder's bytes as they are: a name that is not UTF-8 must not be turned into another folder.
    cs::TFMontavoreFirmWare window(state, cs::Executable_Folder());
    cs::Close_On_Termination_Signals(&window);
    window.show();
    return app.exec();
}
