#include "comm/tfpargen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>
#include <variant>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/tfpargen_tls.h"
#include "comm/par_gen_check.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"

namespace cs {

using namespace panel_grid;

namespace {

constexpr int kTitleBandHeight = 69;
constexpr int kButtonBandHeight = 40;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 28;

CategoryPanel* Add_Panel(QWidget* stack, const char* name) {
    auto* panel = new CategoryPanel(stack);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

}  // namespace

TFParGen::TFParGen(SharedState& state, QWidget* parent) : FileDialog(parent), state_(state) {
    // FormCreate
    setObjectName(QStringLiteral("FParGen"));
    Apply_Window_Style(this);
    resize(kClientWidth, kClientHeight);
    setMinimumHeight(kTitleBandHeight + kButtonBandHeight + 3 * CategoryPanel::kHeaderHeight);
    titleBand_ = Make_Title_Panel(this, kTitleBandHeight, L_SW_Code, L_SW_Desc);

    CPG = new QScrollArea(this);
    CPG->setObjectName(QStringLiteral("CPG"));
    CPG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CPG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CPG->setWidgetResizable(false);
    CPG->verticalScrollBar()->setTracking(true);
    panelStack_ = new QWidget;
    CPG->setWidget(panelStack_);

    buttonBand_ = new QWidget(this);
    Btn_OK = new QPushButton(buttonBand_);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(buttonBand_);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);

    CP_Ethernet_Connection = Add_Panel(panelStack_, "CP_Ethernet_Connection");
    CP_IEC61850_Server = Add_Panel(panelStack_, "CP_IEC61850_Server");
    CP_TLS_Server = Add_Panel(panelStack_, "CP_TLS_Server");
    CP_EtherNetIP = Add_Panel(panelStack_, "CP_EtherNetIP");
    CP_NTP = Add_Panel(panelStack_, "CP_NTP");
    Create_Ethernet_Connection();
    Create_IEC61850_Server();
    Create_TLS_Server();
    Create_EtherNetIP();
    Create_NTP();
    Connect_Handlers();
    Place_Bands();

    for (CategoryPanel* panel : panelStack_->findChildren<CategoryPanel*>(Qt::FindDirectChildrenOnly)) panel->hide();
    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
}

void TFParGen::Create_Ethernet_Connection() {
    QWidget* body = CP_Ethernet_Connection->body();
    L_EthConn_Device_Name = Add_Label(body, 0, QStringLiteral("L_EthConn_Device_Name"));
    E_EthConn_Device_Name = Add_Edit(body, 0, QStringLiteral("E_EthConn_Device_Name"));
    E_EthConn_Device_Name->setMaxLength(31);
    CB_EthConn_En_DHCP_Cable = Add_Check(body, 1, QStringLiteral("CB_EthConn_En_DHCP_Cable"));
    CB_EthConn_En_DHCP_WiFi = Add_Check(body, 2, QStringLiteral("CB_EthConn_En_DHCP_WiFi"));
    CB_EthConn_Enable_DNS = Add_Check(body, 3, QStringLiteral("CB_EthConn_Enable_DNS"));
    L_EthConn_Primary_DNS = Add_Label(body, 4, QStringLiteral("L_EthConn_Primary_DNS"));
    E_EthConn_Pri_DNS_IP = Add_Octets(body, 4, QStringLiteral("E_EthConn_Pri_DNS_IP"));
    L_EthConn_Secondary_DNS = Add_Label(body, 5, QStringLiteral("L_EthConn_Secondary_DNS"));
    E_EthConn_Sec_DNS_IP = Add_Octets(body, 5, QStringLiteral("E_EthConn_Sec_DNS_IP"));
}

void TFParGen::Create_IEC61850_Server() {
    QWidget* body = CP_IEC61850_Server->body();
    L_IEC61850_Server_IP = Add_Label(body, 0, QStringLiteral("L_IEC61850_Server_IP"));
    E_IEC61850_Server_IP = Add_Octets(body, 0, QStringLiteral("E_IEC61850_Server_IP"));
    L_IEC61850_Server_SM = Add_Label(body, 1, QStringLiteral("L_IEC61850_Server_SM"));
    E_IEC61850_Server_SM = Add_Octets(body, 1, QStringLiteral("E_IEC61850_Server_SM"));
    CB_IEC61850_Server_En_GAT = Add_Check(body, 2, QStringLiteral("CB_IEC61850_Server_En_GAT"), kGatewayCheckWidth);
    E_IEC61850_Server_GAT = Add_Octets(body, 2, QStringLiteral("E_IEC61850_Server_GAT"));
    L_IEC61850_Server_Port = Add_Label(body, 3, QStringLiteral("L_IEC61850_Server_Port"));
    E_IEC61850_Server_Port = Add_Edit(body, 3, QStringLiteral("E_IEC61850_Server_Port"));
    L_IEC61850_Server_Password = Add_Label(body, 4, QStringLiteral("L_IEC61850_Server_Password"));
    E_IEC61850_Server_Password = Add_Edit(body, 4, QStringLiteral("E_IEC61850_Server_Password"));
    L_IEC61850_Name_of_Server = Add_Label(body, 5, QStringLiteral("L_IEC61850_Name_of_Server"));
    E_IEC61850_Name_of_Server = Add_Edit(body, 5, QStringLiteral("E_IEC61850_Name_of_Server"));
    E_IEC61850_Name_of_Server->setMaxLength(15);
}

void TFParGen::Create_TLS_Server() {
    QWidget* body = CP_TLS_Server->body();
    // The rows between the fields hold the key and certificate summaries and their buttons.
    using Rows = TlsServerRows;
    CB_TLS_Server_Enable = Add_Check(body, 0, QStringLiteral("CB_TLS_Server_Enable"));
    L_TLS_Server_Key = Add_Label(body, Rows::kKeyRow, QStringLiteral("L_TLS_Server_Key"));
    E_TLS_Server_Key = Add_Long_Text(body, Rows::kKeyRow, QStringLiteral("E_TLS_Server_Key"));
    L_TLS_Server_Key_Pass = Add_Label(body, Rows::kKeyPasswordRow, QStringLiteral("L_TLS_Server_Key_Pass"));
    E_TLS_Server_Key_Pass = Add_Edit(body, Rows::kKeyPasswordRow, QStringLiteral("E_TLS_Server_Key_Pass"));
    L_TLS_Server_Server_Cert = Add_Label(body, Rows::kServerCertRow, QStringLiteral("L_TLS_Server_Server_Cert"));
    E_TLS_Server_Server_Cert = Add_Long_Text(body, Rows::kServerCertRow, QStringLiteral("E_TLS_Server_Server_Cert"));
    L_TLS_Server_Root_Cert = Add_Label(body, Rows::kRootCertRow, QStringLiteral("L_TLS_Server_Root_Cert"));
    E_TLS_Server_Root_Cert = Add_Long_Text(body, Rows::kRootCertRow, QStringLiteral("E_TLS_Server_Root_Cert"));
    CB_TLS_Server_En_Known_Cert = Add_Check(body, Rows::kKnownCertRow, QStringLiteral("CB_TLS_Server_En_Known_Cert"));
    TLS_Rows = new TlsServerRows(*this, state_, body);
}

void TFParGen::Create_EtherNetIP() {
    QWidget* body = CP_EtherNetIP->body();
    L_EtherNetIP_IP = Add_Label(body, 0, QStringLiteral("L_EtherNetIP_IP"));
    E_EtherNetIP_IP = Add_Octets(body, 0, QStringLiteral("E_EtherNetIP_IP"));
    L_EtherNetIP_SM = Add_Label(body, 1, QStringLiteral("L_EtherNetIP_SM"));
    E_EtherNetIP_SM = Add_Octets(body, 1, QStringLiteral("E_EtherNetIP_SM"));
    CB_EtherNetIP_GAT = Add_Check(body, 2, QStringLiteral("CB_EtherNetIP_GAT"), kGatewayCheckWidth);
    E_EtherNetIP_GAT = Add_Octets(body, 2, QStringLiteral("E_EtherNetIP_GAT"));
    L_EtherNetIP_TunnelPort = Add_Label(body, 3, QStringLiteral("L_EtherNetIP_TunnelPort"));
    E_EtherNetIP_TunnelPort = Add_Edit(body, 3, QStringLiteral("E_EtherNetIP_TunnelPort"));
    E_EtherNetIP_TunnelPort->setText(QStringLiteral("44818"));  // fixed by the device, never stored
    E_EtherNetIP_TunnelPort->setEnabled(false);
    L_EtherNetIP_NByte_In = Add_Label(body, 4, QStringLiteral("L_EtherNetIP_NByte_In"));
    E_EtherNetIP_NByte_In = Add_Edit(body, 4, QStringLiteral("E_EtherNetIP_NByte_In"));
    L_EtherNetIP_NByte_Out = Add_Label(body, 5, QStringLiteral("L_EtherNetIP_NByte_Out"));
    E_EtherNetIP_NByte_Out = Add_Edit(body, 5, QStringLiteral("E_EtherNetIP_NByte_Out"));
}

void TFParGen::Create_NTP() {
    QWidget* body = CP_NTP->body();
    L_NTP_Server_URL = Add_Label(body, 0, QStringLiteral("L_NTP_Server_URL"));
    E_NTP_Server_URL = Add_Edit(body, 0, QStringLiteral("E_NTP_Server_URL"));
    L_NTP_Poll_Time = Add_Label(body, 1, QStringLiteral("L_NTP_Poll_Time"));
    E_NTP_Poll_Time = Add_Edit(body, 1, QStringLiteral("E_NTP_Poll_Time"));
}

void TFParGen::Connect_Handlers() {
    for (QLineEdit* edit : panelStack_->findChildren<QLineEdit*>())
        if (edit != E_EtherNetIP_TunnelPort) connect(edit, &QLineEdit::textChanged, this, &TFParGen::On_Change);
    for (LongTextEdit* edit : panelStack_->findChildren<LongTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &TFParGen::On_Change);
    // The IEC 61850 Gateway box has no handler: toggling it alone is no change.
    for (QCheckBox* box : {CB_EthConn_En_DHCP_Cable, CB_EthConn_En_DHCP_WiFi, CB_EthConn_Enable_DNS,
                           CB_TLS_Server_Enable, CB_TLS_Server_En_Known_Cert, CB_EtherNetIP_GAT})
        connect(box, &QCheckBox::toggled, this, [this, box] { On_Click(box); });

    Chain_Octets({&E_IEC61850_Server_IP, &E_IEC61850_Server_SM, &E_IEC61850_Server_GAT});
    Chain_Octets({&E_EthConn_Pri_DNS_IP, &E_EthConn_Sec_DNS_IP});
    Chain_Octets({&E_EtherNetIP_IP, &E_EtherNetIP_SM, &E_EtherNetIP_GAT});

    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen::Btn_CancelClick);
    qApp->installEventFilter(this);  // the window takes the wheel over its panels, as FormMouseWheel says
}

void TFParGen::Chain_Octets(std::initializer_list<const OctetEdits*> addresses) {
    QLineEdit* previous = nullptr;
    for (const OctetEdits* address : addresses) {
        for (QLineEdit* octet : *address) {
            if (previous) nextOctet_[previous] = octet;
            nextOctet_[octet] = nullptr;
            octet->installEventFilter(this);
            previous = octet;
        }
    }
}

// --- panels ------------------------------------------------------------------------------------

void TFParGen::Order_TAB_Panels() { Order_TAB_Panels_40518(); }

void TFParGen::Order_TAB_Panels_40518() {
    const std::pair<CategoryPanel*, int> panels[] = {
        {CP_Ethernet_Connection, 1932}, {CP_IEC61850_Server, 406}, {CP_TLS_Server, 411},
        {CP_EtherNetIP, 1612},          {CP_NTP, 1916},
    };
    int position = 1;
    QWidget* previous = nullptr;
    for (const auto& [panel, text] : panels) {
        panel->show();
        // Composed here only: a later language change leaves the captions as they are.
        panel->setCaption(QString::number(position++) + QStringLiteral(". ") + Text(state_, text));
        if (previous) setTabOrder(previous, panel);
        previous = panel;
        connect(panel, &CategoryPanel::heightChanged, this, &TFParGen::Stack_Panels, Qt::UniqueConnection);
    }
    Stack_Panels();
}

void TFParGen::Stack_Panels() {
    const int width = CPG->viewport()->width();
    int top = 0;
    for (CategoryPanel* panel : {CP_Ethernet_Connection, CP_IEC61850_Server, CP_TLS_Server, CP_EtherNetIP, CP_NTP}) {
        if (panel->isHidden()) continue;
        panel->setGeometry(0, top, width, panel->height());
        top += panel->height();
    }
    panelStack_->resize(width, top);
}

void TFParGen::Move_GroupBoxs() { RePosition_Objects_40518(); }

void TFParGen::RePosition_Objects_40518() {
    RePosition_Object_Ethernet_Connection();
    RePosition_Object_IEC61850_Server();
    RePosition_Object_TLS_Server();
    RePosition_Object_EtherNetIP();
    RePosition_Object_NTP();
}

void TFParGen::RePosition_Object_Ethernet_Connection() {
    CB_EthConn_En_DHCP_WiFi->setChecked(false);  // this model has no Wi-Fi
    CB_EthConn_En_DHCP_WiFi->setEnabled(false);
    CP_Ethernet_Connection->setBodyHeight(Lowest_Bottom(CP_Ethernet_Connection->body()) + kBottomMargin);
}

void TFParGen::RePosition_Object_IEC61850_Server() {
    // Under cable DHCP the device ignores these octets; they stay stored and checked.
    const bool fixedAddress = !CB_EthConn_En_DHCP_Cable->isChecked();
    for (const OctetEdits* address : {&E_IEC61850_Server_IP, &E_IEC61850_Server_SM, &E_IEC61850_Server_GAT})
        for (QLineEdit* octet : *address) octet->setEnabled(fixedAddress);
    CP_IEC61850_Server->setBodyHeight(Lowest_Bottom(CP_IEC61850_Server->body()) + kBottomMargin);
}

void TFParGen::RePosition_Object_TLS_Server() {
    const bool on = CB_TLS_Server_Enable->isChecked();
    for (QWidget* row : std::initializer_list<QWidget*>{
             L_TLS_Server_Key, E_TLS_Server_Key, L_TLS_Server_Key_Pass, E_TLS_Server_Key_Pass, L_TLS_Server_Server_Cert,
             E_TLS_Server_Server_Cert, L_TLS_Server_Root_Cert, E_TLS_Server_Root_Cert, CB_TLS_Server_En_Known_Cert})
        row->setHidden(!on);
    TLS_Rows->Set_Shown(on);
    CP_TLS_Server->setBodyHeight(Lowest_Bottom(CP_TLS_Server->body()) + kBottomMargin);
}

void TFParGen::RePosition_Object_EtherNetIP() {
    CP_EtherNetIP->setBodyHeight(Lowest_Bottom(CP_EtherNetIP->body()) + kBottomMargin);
}

void TFParGen::RePosition_Object_NTP() {
    CP_NTP->setBodyHeight(Lowest_Bottom(CP_NTP->body()) + kBottomMargin);
}

// --- load, save, leave -------------------------------------------------------------------------

void TFParGen::FormShow() {
    ParGen_To_Fields(Load_ParGen(state_.Files.ParGen));
    // Putting the values in has run the change handlers; loading is no change.
    Is_Change = false;
    Move_GroupBoxs();
}

bool TFParGen::Load_File() {
    try {
        FormShow();
    } catch (const UserError& error) {
        // Nothing was loaded: the previous project's values must not be offered for saving over this file.
        Set_File_Was_Read(false);
        Dialogs::Show_Error(Report_Parent(), error);
        return false;
    }
    Set_File_Was_Read(true);
    return true;
}

void TFParGen::showEvent(QShowEvent* event) {
    FileDialog::showEvent(event);
    // The panels take the width of the laid-out viewport, whatever happened while the window was hidden.
    Stack_Panels();
}

void TFParGen::Btn_OKClick() {
    if (!File_Was_Read()) return;  // never the previous project's values over a file that could not be read
    const ParGen parGen = Fields_To_ParGen();
    if (const std::optional<Message> failure = Controllo_Dati(parGen)) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        Show_Field(Field_Of(*failure));
        return;
    }
    try {
        Save_ParGen(parGen, state_.Files.ParGen);
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);  // the edits stay for another try
        return;
    }
    accept();
}

QLineEdit* TFParGen::Field_Of(const Message& failure) const {
    if (failure.parts.empty() || !std::holds_alternative<int>(failure.parts.front())) return nullptr;
    const int text = std::get<int>(failure.parts.front());
    // An address's four messages are consecutive texts, one per octet, from the first given here.
    const std::pair<int, const OctetEdits*> addresses[] = {
        {1951, &E_EthConn_Pri_DNS_IP},  {1955, &E_EthConn_Sec_DNS_IP}, {607, &E_IEC61850_Server_IP},
        {611, &E_IEC61850_Server_SM},   {615, &E_IEC61850_Server_GAT}, {1638, &E_EtherNetIP_IP},
        {1642, &E_EtherNetIP_SM},       {1646, &E_EtherNetIP_GAT}};
    for (const auto& [first, octets] : addresses)
        if (text >= first && text < first + 4) return (*octets)[static_cast<size_t>(text - first)];
    const std::pair<int, QLineEdit*> fields[] = {{437, E_IEC61850_Server_Port},
                                                 {1961, E_IEC61850_Name_of_Server},
                                                 {1651, E_EtherNetIP_NByte_In},
                                                 {1652, E_EtherNetIP_NByte_Out},
                                                 {1921, E_NTP_Poll_Time}};
    for (const auto& [number, field] : fields)
        if (text == number) return field;
    return nullptr;
}

void TFParGen::Show_Field(QLineEdit* field) {
    if (!field) return;
    for (QWidget* parent = field->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* panel = qobject_cast<CategoryPanel*>(parent); panel && panel->isCollapsed()) panel->setCollapsed(false);
    CPG->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void TFParGen::Btn_CancelClick() {
    if (Is_Change && !Dialogs::Ask_Discard_Changes(this)) return;
    reject();
}

void TFParGen::closeEvent(QCloseEvent* event) {
    // The close box asks as Cancel does.
    if (Is_Change && isVisible() && !Dialogs::Ask_Discard_Changes(this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFParGen::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button, with its question.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        Btn_CancelClick();
    else
        QDialog::keyPressEvent(event);
}

void TFParGen::On_Change() { Is_Change = true; }

void TFParGen::On_Click(QCheckBox* box) {
    Is_Change = true;
    if (box == CB_TLS_Server_Enable || box == CB_EthConn_En_DHCP_Cable || box == CB_EthConn_En_DHCP_WiFi)
        Move_GroupBoxs();
}

// --- keys, size, wheel -------------------------------------------------------------------------

bool TFParGen::KeyPress(QLineEdit* field, const QString& key) {
    if (key != QStringLiteral(".")) return false;
    const auto link = nextOctet_.find(field);
    QLineEdit* next = link == nextOctet_.end() ? nullptr : link->second;
    if (next && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
        next->selectAll();  // the digits typed next replace the old value
    }
    return true;
}

void TFParGen::FormResize() {
    if (width() != clientWidth_) resize(clientWidth_, height());
    Place_Bands();
}

void TFParGen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TFParGen::Place_Bands() {
    const int bottom = height() - kButtonBandHeight;
    titleBand_->resize(clientWidth_, kTitleBandHeight);
    CPG->setGeometry(0, kTitleBandHeight, clientWidth_, std::max(0, bottom - kTitleBandHeight));
    buttonBand_->setGeometry(0, bottom, clientWidth_, kButtonBandHeight);
    const int buttonTop = (kButtonBandHeight - kButtonHeight) / 2;
    Btn_Cancel->setGeometry(clientWidth_ - 8 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    Btn_OK->setGeometry(Btn_Cancel->x() - 8 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    if (panelStack_) Stack_Panels();
}

bool TFParGen::FormMouseWheel(const QPoint& globalPosition, int delta) {
    QWidget* client = CPG->viewport();
    if (!client->rect().contains(client->mapFromGlobal(globalPosition))) return false;
    QScrollBar* bar = CPG->verticalScrollBar();
    for (int line = 0; line < QApplication::wheelScrollLines(); ++line)
        bar->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    return true;
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event) {
    // The viewport gets its size from the scroll area's layout, which runs only once the area is shown
    // (this filter is the application's, so it sees the viewport's resize too).
    if (event->type() == QEvent::Resize && watched == CPG->viewport()) {
        Stack_Panels();
    } else if (event->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && nextOctet_.contains(field)) return KeyPress(field, static_cast<QKeyEvent*>(event)->text());
    } else if (event->type() == QEvent::Wheel && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (widget && widget->window() == this && wheel->angleDelta().y() != 0)
            return FormMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y());
    } else if (event->type() == QEvent::Resize && CPG && watched == CPG->viewport() && panelStack_) {
        // The scroll area sizes its viewport only once it is shown: the panels follow its real width.
        Stack_Panels();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cs
