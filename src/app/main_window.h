#pragma once
#include <QWidget>
#include <functional>
#include <map>

#include "app/window_set.h"
#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace cs {

struct ButtonSpec;

// The main window: the numbered steps of the configuration, the three icon buttons, and the start-up
// and closing work of the program.
class TFMontavoreFirmWare : public QWidget, public LangWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence with the program folder progPath.
    TFMontavoreFirmWare(SharedState& state, const std::filesystem::path& progPath, QWidget* parent = nullptr);

    void Set_Lang() override;
    void Change_Language();
    // What the pressed button does: its own action, when it needs no configuration or one is open.
    void Btn_Click(QAbstractButton* button);
    // The options window; confirmed with OK, the settings are saved and the update check follows them.
    void Show_Options();
    void Create_New_Project();
    void Open_Project();
    void Set_Files();
    // Writes the settings file; false (after telling the user, unless quiet) when it cannot be written.
    bool Save_Setting(bool quiet = false);
    void Update_Device();
    // The commissioning report of the open configuration as a PDF file, then printed if the user wants.
    void Write_Report();
    void Timer_UpdateTimer();
    void LL_UpdateLinkClick(const QString& link);
    void L_KorvalenClick();
    // Enables the update check timer exactly when both internet options are set.
    void Set_Update_Timer();

    WindowSet& Windows() { return windows_; }
    // A button by name; the family's hidden buttons are made on first request.
    QPushButton* Button(const char* name);
    QLabel* Label(const char* name) const;

    // Closing on a signal (SIGTERM, SIGINT): the same closing, with no message box left waiting.
    void Close_From_Signal();

    QTimer* Timer_Update = nullptr;
    QLabel* LL_Update = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const std::filesystem::path& progPath);
    void Create_Controls();
    void Show_Configuration_Labels();
    // Right edge the configuration frame may reach: short of the picture buttons.
    int Configuration_Frame_Limit() const;
    // A button made from its entry; `action` replaces the entry's own.
    QPushButton* Add_Button(const ButtonSpec& entry, bool step, std::function<void()> action = {});
    void Show_Button(QPushButton* button);

    SharedState& state_;
    WindowSet windows_;
    bool closingFromSignal_ = false;
    struct ButtonAction {
        std::function<void()> run;  // empty: the button does nothing in this model
        bool needsConfiguration = true;
    };
    std::map<QString, QPushButton*> buttons_;
    std::map<const QAbstractButton*, ButtonAction> actions_;
    std::map<QString, QLabel*> labels_;
    QWidget* client_ = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
};

}  // namespace cs
