/*
 * Creates the program's dialogs on first use and keeps each one, so a dialog's state carries over
 * from one showing to the next. Window looks a name up in the shared window registry, builds the
 * dialog through Make on the first request and stores it at the registry index in windows_. Make
 * tries this model's classes, then the family's, and hooks the options dialog to the language
 * switch. The Show_ methods run their dialog modally with exec. TFAbout is held apart in about_
 * and made directly.
 */
#include "app/window_set.h"

#include <stdexcept>
#include <string>

#include "app/main_window.h"
#include "app/tfabout.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "app/tfsoftoptions.h"
#include "comm/tfpargen.h"
#include "family/family_windows.h"
#include "family/window_registry.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "update/tfboot.h"

namespace cs {
namespace {

// This model's windows; the family's are made by Make_Family_Window.
constexpr WindowClass kModelClasses[] = {
    Class_Of<TFNew_Project>("TFNew_Project"),
    Class_Of<TFOpenConf>("TFOpenConf"),
    Class_Of<TFSoftOptions>("TFSoftOptions"),
    Class_Of<TFBoot>("TFBoot"),
    Class_Of<TFParGen>("TFParGen"),
    Class_Of<TFTLS_Server_Known_Cert>("TFTLS_Server_Known_Cert"),
    Class_Of<TFIEC61850_Variables>("TFIEC61850_Variables"),
};

}  // namespace

WindowSet::WindowSet(SharedState& state, QWidget* owner)
    : state_(state), owner_(owner), windows_(Window_Registry().size(), nullptr) {}

QDialog* WindowSet::Make(const WindowEntry& entry) {
    QDialog* window = Make_By_Class(kModelClasses, state_, entry, owner_);
    if (!window) window = Make_Family_Window(state_, entry, owner_);
    // A registry name that neither maker knows throws here, so Make never returns null.
    if (!window) throw std::logic_error(std::string("no window class for ") + entry.window);
    if (auto* options = qobject_cast<TFSoftOptions*>(window)) {
        // A language chosen there switches every window at once, the main window first.
        options->Set_Change_Language([this] {
            // With the main window as owner, its Change_Language is used; for any other owner,
            // only the windows of this set are redone.
            if (auto* main = qobject_cast<TFMontavoreFirmWare*>(owner_))
                main->Change_Language();
            else
                Change_Language();
        });
    }
    return window;
}

QDialog& WindowSet::Window(std::string_view name) {
    const std::vector<WindowEntry>& registry = Window_Registry();
    for (size_t i = 0; i < registry.size(); ++i) {
        if (registry[i].window != name) continue;
        // Made once; later calls for the same name return the same object.
        if (!windows_[i]) windows_[i] = Make(registry[i]);
        return *windows_[i];
    }
    // A name that is not in the registry throws instead of creating anything.
    throw std::out_of_range("no window " + std::string(name) + " in the registry");
}

TFNew_Project& WindowSet::New_Project() { return Window<TFNew_Project>("TFNew_Project"); }
TFOpenConf& WindowSet::Open_Conf() { return Window<TFOpenConf>("TFOpenConf"); }
TFParGen& WindowSet::Par_Gen() { return Window<TFParGen>("TFParGen"); }
TFBoot& WindowSet::Boot() { return Window<TFBoot>("TFBoot"); }
TFIEC61850_Variables& WindowSet::IEC61850_Variables() { return Window<TFIEC61850_Variables>("TFIEC61850_Variables"); }
TFTLS_Server_Known_Cert& WindowSet::TLS_Known_Cert() {
    return Window<TFTLS_Server_Known_Cert>("TFTLS_Server_Known_Cert");
}
TFSoftOptions& WindowSet::Soft_Options() { return Window<TFSoftOptions>("TFSoftOptions"); }

TFAbout& WindowSet::About() {
    if (!about_) about_ = new TFAbout(state_, owner_);
    return *about_;
}

void WindowSet::Show_About() { About().exec(); }

// True only when the dialog closed through OK, which is when TFSoftOptions has written its choices
// to the shared state.
bool WindowSet::Show_SoftOptions() { return Soft_Options().exec() == QDialog::Accepted; }

void WindowSet::Show_ParGen() { Par_Gen().exec(); }

void WindowSet::Show_IEC61850_Variables() { IEC61850_Variables().exec(); }

void WindowSet::Show_TLS_Known_Cert() { TLS_Known_Cert().exec(); }

// Step 5 always updates over Ethernet.
void WindowSet::Show_Boot() {
    // Set before each exec, so a type left by another caller of Boot() does not carry over.
    Boot().Form_Type = TFBoot::FormType::Ethernet;
    Boot().exec();
}

void WindowSet::Show_Family(std::string_view name) { Window(name).exec(); }

void WindowSet::Create_All() {
    About();
    // Builds every registry window up front; a name that neither maker knows throws here rather
    // than at its first showing.
    for (const WindowEntry& entry : Window_Registry()) Window(entry.window);
}

void WindowSet::Change_Language() {
    // Windows not made yet are null and skipped; each one that exists must derive from LangWindow,
    // or the reference dynamic_cast throws std::bad_cast.
    for (QDialog* window : windows_)
        if (window) dynamic_cast<LangWindow&>(*window).Set_Lang();
}

}  // namespace cs
