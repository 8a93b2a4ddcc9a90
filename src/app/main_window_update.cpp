// Step 5 and the periodic check for a newer configurator.
#include "app/main_window.h"

#include <QLabel>
#include <QTimer>

#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"
#include "image/banks.h"

namespace cs {

void TFMontavoreFirmWare::Update_Device() {
    // The banks are compiled from the saved project files; a refused compile or a failed write stops
    // here, so the update never sends missing or stale banks.
    try {
        Save_Banks(Compile_Banks(state_.Files), state_.Project_Path);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, Q(std::string(error.what())));
        return;
    }
    windows_.Show_Boot();
}

void TFMontavoreFirmWare::Timer_UpdateTimer() {
    Timer_Update->stop();
    LL_Update->hide();
    Timer_Update->setInterval(7200000);
    Timer_Update->start();
}

}  // namespace cs
