#pragma once
#include <array>
#include <map>

#include "comm/par_gen.h"
#include "foundation/message.h"
#include "foundation/qt/file_dialog.h"
#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace cs {

class CategoryPanel;
class LongTextEdit;
class TlsServerRows;

using OctetEdits = std::array<QLineEdit*, 4>;

// The communication parameters window: ParGen.xml of the open project, edited in five collapsible
// panels. Loads the file each time before it is shown; OK validates, saves and closes.
class TFParGen : public FileDialog, public LangWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 460;
    static constexpr int kClientHeight = 700;

    explicit TFParGen(SharedState& state, QWidget* parent = nullptr);

    // Loads ParGen.xml into the fields; throws UserError when the file is not well-formed.
    void FormShow();
    // FormShow, with a file that cannot be read reported instead of thrown.
    bool Load_File() override;
    void Btn_OKClick();
    void Btn_CancelClick();
    void On_Change();
    void On_Click(QCheckBox* box);
    // The key handler of the octet fields; true when the key was used up (a ".").
    bool KeyPress(QLineEdit* field, const QString& key);
    void FormResize();
    // True when the wheel was over the panel group and scrolled it.
    bool FormMouseWheel(const QPoint& globalPosition, int delta);
    void Set_Lang() override;

    void Order_TAB_Panels();
    void Order_TAB_Panels_40518();
    void Move_GroupBoxs();
    void RePosition_Objects_40518();
    void RePosition_Object_Ethernet_Connection();
    void RePosition_Object_IEC61850_Server();
    void RePosition_Object_TLS_Server();
    void RePosition_Object_EtherNetIP();
    void RePosition_Object_NTP();

    // The fields as a parameter set, and back.
    ParGen Fields_To_ParGen() const;
    void ParGen_To_Fields(const ParGen& parGen);

    bool Is_Change = false;

    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QScrollArea* CPG = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

    CategoryPanel* CP_Ethernet_Connection = nullptr;
    QLabel* L_EthConn_Device_Name = nullptr;
    QLineEdit* E_EthConn_Device_Name = nullptr;
    QCheckBox* CB_EthConn_En_DHCP_Cable = nullptr;
    QCheckBox* CB_EthConn_En_DHCP_WiFi = nullptr;
    QCheckBox* CB_EthConn_Enable_DNS = nullptr;
    QLabel* L_EthConn_Primary_DNS = nullptr;
    OctetEdits E_EthConn_Pri_DNS_IP{};
    QLabel* L_EthConn_Secondary_DNS = nullptr;
    OctetEdits E_EthConn_Sec_DNS_IP{};

    CategoryPanel* CP_IEC61850_Server = nullptr;
    QLabel* L_IEC61850_Server_IP = nullptr;
    OctetEdits E_IEC61850_Server_IP{};
    QLabel* L_IEC61850_Server_SM = nullptr;
    OctetEdits E_IEC61850_Server_SM{};
    QCheckBox* CB_IEC61850_Server_En_GAT = nullptr;
    OctetEdits E_IEC61850_Server_GAT{};
    QLabel* L_IEC61850_Server_Port = nullptr;
    QLineEdit* E_IEC61850_Server_Port = nullptr;
    QLabel* L_IEC61850_Server_Password = nullptr;
    QLineEdit* E_IEC61850_Server_Password = nullptr;
    QLabel* L_IEC61850_Name_of_Server = nullptr;
    QLineEdit* E_IEC61850_Name_of_Server = nullptr;

    CategoryPanel* CP_TLS_Server = nullptr;
    QCheckBox* CB_TLS_Server_Enable = nullptr;
    QLabel* L_TLS_Server_Key = nullptr;
    LongTextEdit* E_TLS_Server_Key = nullptr;
    QLabel* L_TLS_Server_Key_Pass = nullptr;
    QLineEdit* E_TLS_Server_Key_Pass = nullptr;
    QLabel* L_TLS_Server_Server_Cert = nullptr;
    LongTextEdit* E_TLS_Server_Server_Cert = nullptr;
    QLabel* L_TLS_Server_Root_Cert = nullptr;
    LongTextEdit* E_TLS_Server_Root_Cert = nullptr;
    QCheckBox* CB_TLS_Server_En_Known_Cert = nullptr;
    TlsServerRows* TLS_Rows = nullptr;  // summaries, loading and new keys for the fields above

    CategoryPanel* CP_EtherNetIP = nullptr;
    QLabel* L_EtherNetIP_IP = nullptr;
    OctetEdits E_EtherNetIP_IP{};
    QLabel* L_EtherNetIP_SM = nullptr;
    OctetEdits E_EtherNetIP_SM{};
    QCheckBox* CB_EtherNetIP_GAT = nullptr;
    OctetEdits E_EtherNetIP_GAT{};
    QLabel* L_EtherNetIP_TunnelPort = nullptr;
    QLineEdit* E_EtherNetIP_TunnelPort = nullptr;
    QLabel* L_EtherNetIP_NByte_In = nullptr;
    QLineEdit* E_EtherNetIP_NByte_In = nullptr;
    QLabel* L_EtherNetIP_NByte_Out = nullptr;
    QLineEdit* E_EtherNetIP_NByte_Out = nullptr;

    CategoryPanel* CP_NTP = nullptr;
    QLabel* L_NTP_Server_URL = nullptr;
    QLineEdit* E_NTP_Server_URL = nullptr;
    QLabel* L_NTP_Poll_Time = nullptr;
    QLineEdit* E_NTP_Poll_Time = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The field a check's message is about (nullptr when none is known), and bringing it into view.
    QLineEdit* Field_Of(const Message& failure) const;
    void Show_Field(QLineEdit* field);
    void Create_Ethernet_Connection();
    void Create_IEC61850_Server();
    void Create_TLS_Server();
    void Create_EtherNetIP();
    void Create_NTP();
    void Connect_Handlers();
    void Chain_Octets(std::initializer_list<const OctetEdits*> addresses);
    void Stack_Panels();
    void Place_Bands();
    // Captions longer than their column in the language just applied widen the column and the window.
    void Fit_Captions();

    SharedState& state_;
    QWidget* titleBand_ = nullptr;
    QWidget* panelStack_ = nullptr;
    QWidget* buttonBand_ = nullptr;
    // Each octet field and the field a "." moves on to (none at the end of a chain).
    std::map<QLineEdit*, QLineEdit*> nextOctet_;
    int clientWidth_ = kClientWidth;  // wider when a language's captions need it
};

}  // namespace cs
