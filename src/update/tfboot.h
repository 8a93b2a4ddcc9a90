#pragma once
#include <QDialog>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"
#include "update/echo_facility.h"
#include "update/send_ping.h"
#include "update/update_script.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace cs {

// Step 5: the device address and what to update; the update button tests that the device answers, writes
// the update script and runs the updater.
class TFBoot : public QDialog, public LangWindow {
    Q_OBJECT
public:
    explicit TFBoot(SharedState& state, QWidget* parent = nullptr);
    ~TFBoot() override;

    // The layout, set before each showing; any other value shows neither.
    enum class FormType { Serial = 0, Ethernet = 1 };  // Serial: never shown by this model
    FormType Form_Type = FormType::Ethernet;
    // Outcome of the last echo reply report.
    PingRes ping_res = PingRes::NoReport;

    void FormShow();
    void Set_Lang() override;
    void update_ComPort();
    void Btn_COM_ListClick() { update_ComPort(); }
    // The dot key of the four address fields; true when the key was handled here and must go no further.
    bool KeyPress(QLineEdit* field, const QString& typed);
    bool Send_Ping();
    void Btn_UpdateClick();
    void Compile_XML_Parameter_New_Boot();

    // The choices as the fields, options list and Read Back box hold them now.
    UpdateChoices Current_Choices() const;

    // --- seams for tests ---------------------------------------------------------------------------
    void Set_Echo_Facility(std::unique_ptr<EchoFacility> echo);
    void Set_Ping_Clock(std::unique_ptr<PingClock> clock);
    void Set_Updater_Wait_Limit(std::chrono::milliseconds limit) { updaterWaitLimit_ = limit; }
    std::function<std::vector<std::string>()> List_Ports;  // the serial ports (List_COM_Ports by default)

    QWidget* P_Title = nullptr;
    QWidget* P_IP_Address = nullptr;
    QWidget* P_Serial = nullptr;
    QWidget* P_Eth_Search = nullptr;
    QWidget* P_Options = nullptr;
    QWidget* P_Button = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_IP_Address = nullptr;
    QLineEdit* E_IP1 = nullptr;
    QLineEdit* E_IP2 = nullptr;
    QLineEdit* E_IP3 = nullptr;
    QLineEdit* E_IP4 = nullptr;
    QLabel* L_COM_Port = nullptr;
    QComboBox* CB_COM_Port = nullptr;
    QPushButton* Btn_COM_List = nullptr;
    QLabel* L_Eth_Search = nullptr;
    QPushButton* Btn_Eth_Search = nullptr;
    QTableWidget* ASG_Eth_Search = nullptr;
    QCheckBox* CB_Eth_Search = nullptr;
    QLabel* L_Update_Option = nullptr;
    QComboBox* CB_Update_Options = nullptr;
    QCheckBox* CB_Update_Option_Read_Back = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Update = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Create_IP_Panel();
    void Create_Serial_Panel();
    void Create_Search_Panel();
    void Create_Options_Panel();
    void Create_Button_Panel();
    // Stacks the panels under the title in this order, puts P_Button at the bottom and sizes the window.
    void Stack_Panels(const std::vector<QWidget*>& topPanels);
    void Set_Tab_Order(const std::vector<QWidget*>& panels);
    void Show_Stored_Options();
    void Store_Options();
    void Run_Updater();

    SharedState& state_;
    std::unique_ptr<EchoFacility> echo_;
    std::unique_ptr<PingClock> clock_;
    std::chrono::milliseconds updaterWaitLimit_;
    bool busy_ = false;
    std::optional<Message> lastPingFailure_;  // what the last failed test tells the user
};

}  // namespace cs
