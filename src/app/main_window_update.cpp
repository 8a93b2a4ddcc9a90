// Step 5 and the periodic check for a newer configurator.
#include "app/app_texts.h"
#include "app/main_window.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include "app/tfsoftoptions.h"
#include "app/version_check.h"
#include "app/version_request.h"
#include "family/family_check.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"
#include "foundation/file_read.h"
#include "image/banks.h"
#include "update/update_script.h"

namespace cs {

void TFMontavoreFirmWare::Update_Device() {
    // The banks are compiled from the saved project files; a refused compile or a failed write stops
    // here, so the update never sends missing, stale or unchecked banks.
    if (const std::optional<Message> failure = Script_Path_Failure(state_)) {
        Dialogs::Show_Error(this, Q(failure->Render(state_.Text_Table)));
        return;
    }
    try {
        if (!Project_File_Exists(state_.Files.ParGen) &&
            !Dialogs::Ask(this, Q(state_.Text_Table[kTextSendDefaultParameters]), Dialogs::Answer::No))
            return;
        // The checks of the windows' OK buttons, over files that may have been edited by hand.
        if (const std::optional<Message> failure = First_Project_Failure(state_, CheckFor::Compile)) {
            Dialogs::Show_Error(this, Q(failure->Render(state_.Text_Table)));
            return;
        }
        Save_Banks(Compile_Banks(state_.Files), state_.Project_Path);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);
        return;
    }
    windows_.Show_Boot();
}

void TFMontavoreFirmWare::Timer_UpdateTimer() {
    Timer_Update->stop();
    // The answer arrives later and is shown then; the window stays responsive meanwhile.
    windows_.Soft_Options().Check_Version(LL_Update, [this](bool newer) {
        if (newer) {
            LL_Update->setText(Q(Download_Link_Html(U(Vendor_Site()), state_.Text_Table[19])));
            LL_Update->show();
        } else {
            LL_Update->hide();
        }
    });
    Timer_Update->setInterval(7200000);
    Timer_Update->start();
}

void TFMontavoreFirmWare::LL_UpdateLinkClick(const QString& link) { QDesktopServices::openUrl(QUrl(link)); }

}  // namespace cs
