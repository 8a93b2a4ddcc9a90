// Step 5 and the periodic check for a newer configurator.
#include "app/main_window.h"

#include <QLabel>
#include <QTimer>

namespace cs {

void TFMontavoreFirmWare::Update_Device() {
    // Compiling the image banks comes before the update window.
    windows_.Show_Boot();
}

void TFMontavoreFirmWare::Timer_UpdateTimer() {
    Timer_Update->stop();
    LL_Update->hide();
    Timer_Update->setInterval(7200000);
    Timer_Update->start();
}

}  // namespace cs
