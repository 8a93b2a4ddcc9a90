#pragma once
#include <QDialog>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace cs {

class TFAbout;
class TFNew_Project;
class TFOpenConf;
class TFParGen;
class TFBoot;
class TFSoftOptions;
class TFIEC61850_Variables;
class TFTLS_Server_Known_Cert;
struct WindowEntry;

// Every window of the program but the main one: one per entry of the window registry (Window_Registry),
// and About. Each exists once for the whole run and keeps its state between showings; it is created on
// first use, which starts the program quicker and looks the same to the user: a window applies the loaded
// texts when it is created, and Change_Language reaches all that exist.
class WindowSet {
public:
    WindowSet(SharedState& state, QWidget* owner);

    // The registry's window of that name, created on first use; std::out_of_range for a name it lacks.
    QDialog& Window(std::string_view name);
    template <class Type>
    Type& Window(std::string_view name) {
        return dynamic_cast<Type&>(Window(name));
    }

    TFNew_Project& New_Project();
    TFOpenConf& Open_Conf();
    TFParGen& Par_Gen();
    TFBoot& Boot();
    TFIEC61850_Variables& IEC61850_Variables();
    TFTLS_Server_Known_Cert& TLS_Known_Cert();
    TFSoftOptions& Soft_Options();
    TFAbout& About();

    void Show_About();
    bool Show_SoftOptions();  // true when the options were confirmed with OK
    void Show_ParGen();
    void Show_IEC61850_Variables();
    void Show_TLS_Known_Cert();
    void Show_Boot();
    // A window of the registry shown modally: what the family's hidden buttons do.
    void Show_Family(std::string_view name);

    // Creates every window that does not exist yet (benchmarks compare this with creation on first use).
    void Create_All();

    // Set_Lang of every window created so far, in the registry's order.
    void Change_Language();

private:
    QDialog* Make(const WindowEntry& entry);

    SharedState& state_;
    QWidget* owner_;
    std::vector<QDialog*> windows_;  // one per registry entry, in its order; null until first used
    TFAbout* about_ = nullptr;       // not translated: outside the registry
};

}  // namespace cs
