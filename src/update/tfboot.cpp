/*
 * Runs the dialog in which the user gives the device's address and what to update, and then starts
 * the update. The constructor builds every panel at the top left and fills the texts. Each showing
 * calls FormShow, which keeps the panels of the current Form_Type, stacks them under the title,
 * sizes the window, sets the tab order and loads the options stored in SharedState. In the
 * Ethernet form the update button checks the address fields, tests that the device answers, stores
 * the address and options, writes the update script and runs the updater, with busy_ dropping
 * further clicks meanwhile. The Serial form only stores the options.
 */
#include "update/tfboot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include "foundation/helpers.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/placed_control.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "update/busy_run.h"
#include "update/device_address.h"
#include "update/icmp_echo_client.h"
#include "update/start_program.h"
#include "update/update_texts.h"

namespace cs {
namespace {

// Sizes in pixels: the window is kClientWidth wide and as tall as the panels shown, and each
// height belongs to one panel.
constexpr int kClientWidth = 449;
constexpr int kTitleHeight = 69;
constexpr int kIpHeight = 49;
constexpr int kSerialHeight = 51;
constexpr int kSearchHeight = 184;
constexpr int kOptionsHeight = 72;
constexpr int kButtonHeight = 40;

// Every panel starts at 0,0 across the full width; Stack_Panels later moves it into place.
QWidget* Make_Panel(QWidget* parent, const char* name, int height) {
    return Place<QWidget>(parent, name, 0, 0, kClientWidth, height);
}

// Focus as the user gets it from the keyboard: the whole text selected, ready to be typed over.
void Focus_Field(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) field->selectAll();
}

}  // namespace

// echo_ stays empty until Send_Ping needs it, unless a test sets one first; the wait limit starts
// at kUpdaterWaitLimit.
TFBoot::TFBoot(SharedState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      clock_(std::make_unique<SteadyPingClock>()),
      updaterWaitLimit_(kUpdaterWaitLimit) {
    setObjectName(QStringLiteral("TFBoot"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A first size for the Ethernet form without the search panel: 69 + 49 + 72 + 40 = 230 pixels
    // high. FormShow sizes the window again.
    setFixedSize(kClientWidth, kTitleHeight + kIpHeight + kOptionsHeight + kButtonHeight);
    Apply_Window_Style(this);
    P_Title = Make_Title_Panel(this, kTitleHeight, L_SW_Code, L_SW_Desc);
    Create_IP_Panel();
    Create_Serial_Panel();
    Create_Search_Panel();
    Create_Options_Panel();
    Create_Button_Panel();
    List_Ports = [] { return List_COM_Ports(); };
    // Set_Lang writes into labels of every panel, so it must run after all of them are made.
    Set_Lang();
}

TFBoot::~TFBoot() = default;

void TFBoot::Create_IP_Panel() {
    P_IP_Address = Make_Panel(this, "P_IP_Address", kIpHeight);
    L_IP_Address = Place<QLabel>(P_IP_Address, "L_IP_Address", 16, 4, 417, 16);
    // Pointers to the four members let the loop fill them; field i sits at x = 16 + 60 * i (16,
    // 76, 136, 196), each dot 49 pixels right of its field.
    QLineEdit** fields[] = {&E_IP1, &E_IP2, &E_IP3, &E_IP4};
    const char* names[] = {"E_IP1", "E_IP2", "E_IP3", "E_IP4"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = Place<QLineEdit>(P_IP_Address, names[i], 16 + i * 60, 22, 45, 21);
        field->setText(QStringLiteral("0"));
        // The dialog filters the field's events, so eventFilter sees a typed dot before the field
        // does.
        field->installEventFilter(this);
        *fields[i] = field;
        if (i < 3) Place<QLabel>(P_IP_Address, "", 16 + i * 60 + 49, 22, 8, 21)->setText(QStringLiteral("."));
    }
}

void TFBoot::Create_Serial_Panel() {
    P_Serial = Make_Panel(this, "P_Serial", kSerialHeight);
    L_COM_Port = Place<QLabel>(P_Serial, "L_COM_Port", 16, 4, 417, 16);
    // Set_Lang does not set these texts again.
    L_COM_Port->setText(QStringLiteral("Select the COM port for the Update"));
    CB_COM_Port = Place<QComboBox>(P_Serial, "CB_COM_Port", 16, 22, 145, 22);
    // Replaced by the listed ports when the Serial form is shown.
    CB_COM_Port->addItem(QStringLiteral("COM1"));
    Btn_COM_List = Place<QPushButton>(P_Serial, "Btn_COM_List", 168, 20, 26, 26);
    Btn_COM_List->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Btn_COM_List->setToolTip(QStringLiteral("Update COM Ports List"));
    connect(Btn_COM_List, &QPushButton::clicked, this, &TFBoot::Btn_COM_ListClick);
}

// Kept for the family's other models; this one never shows it.
void TFBoot::Create_Search_Panel() {
    P_Eth_Search = Make_Panel(this, "P_Eth_Search", kSearchHeight);
    L_Eth_Search = Place<QLabel>(P_Eth_Search, "L_Eth_Search", 16, 6, 300, 16);
    Btn_Eth_Search = Place<QPushButton>(P_Eth_Search, "Btn_Eth_Search", 318, 2, 115, 25);
    ASG_Eth_Search = Place<QTableWidget>(P_Eth_Search, "ASG_Eth_Search", 16, 30, 417, 126);
    ASG_Eth_Search->setColumnCount(2);
    ASG_Eth_Search->verticalHeader()->hide();
    ASG_Eth_Search->horizontalHeader()->setStretchLastSection(true);
    ASG_Eth_Search->setColumnWidth(0, 200);
    CB_Eth_Search = Place<QCheckBox>(P_Eth_Search, "CB_Eth_Search", 16, 160, 417, 20);
    P_Eth_Search->hide();
}

void TFBoot::Create_Options_Panel() {
    P_Options = Make_Panel(this, "P_Options", kOptionsHeight);
    L_Update_Option = Place<QLabel>(P_Options, "L_Update_Option", 16, 4, 417, 16);
    CB_Update_Options = Place<QComboBox>(P_Options, "CB_Update_Options", 16, 22, 250, 22);
    CB_Update_Option_Read_Back = Place<QCheckBox>(P_Options, "CB_Update_Option_Read_Back", 16, 48, 417, 20);
    // Show_Stored_Options sets the box from SharedState on each showing.
    CB_Update_Option_Read_Back->setChecked(true);
}

void TFBoot::Create_Button_Panel() {
    P_Button = Make_Panel(this, "P_Button", kButtonHeight);
    Btn_Cancel = Place<QPushButton>(P_Button, "Btn_Cancel", 148, 8, 90, 25);
    Btn_Update = Place<QPushButton>(P_Button, "Btn_Update", 246, 8, 187, 25);
    // With auto-default off on both buttons and no default button, Enter pressed in a field
    // presses neither of them.
    Btn_Cancel->setAutoDefault(false);
    Btn_Update->setAutoDefault(false);
    // Cancel closes the dialog as rejected, also after its text has become Close.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
}

void TFBoot::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    // Centred only after FormShow has given the window its final size.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TFBoot::Set_Lang() {
    // A Form_Type of neither value leaves the title and description as they were.
    if (Form_Type == FormType::Serial) {
        setWindowTitle(Text(state_, 1000));
        L_SW_Desc->setText(Text(state_, 1001));
    } else if (Form_Type == FormType::Ethernet) {
        setWindowTitle(Text(state_, 1002));
        L_SW_Desc->setText(Text(state_, 1003));
    }
    L_IP_Address->setText(Text(state_, 1006));
    L_Update_Option->setText(Text(state_, 1014));
    CB_Update_Options->clear();
    // The items follow UpdateOption's order, so index 0 is FirmwareAndConfiguration; FormShow then
    // puts the stored choice back.
    CB_Update_Options->addItems({Text(state_, 1015), Text(state_, 1016), Text(state_, 1017)});
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Option_Read_Back->setText(Text(state_, 1018));
    Btn_Cancel->setText(Text(state_, 1019));
    Btn_Update->setText(Text(state_, 1020));
    E_IP1->setToolTip(Text(state_, 1021));
    E_IP2->setToolTip(Text(state_, 1022));
    E_IP3->setToolTip(Text(state_, 1023));
    E_IP4->setToolTip(Text(state_, 1024));
    CB_Update_Options->setToolTip(Text(state_, 1032));
    CB_Update_Option_Read_Back->setToolTip(Text(state_, 1033));
    Btn_Cancel->setToolTip(Text(state_, 1034));
    Btn_Update->setToolTip(Text(state_, 1035));

    // The search panel's texts are set too, though this model keeps the panel hidden.
    L_Eth_Search->setText(Text(state_, 1009));
    Btn_Eth_Search->setText(Text(state_, 1010));
    ASG_Eth_Search->setHorizontalHeaderLabels({Text(state_, 1011), Text(state_, 1012)});
    CB_Eth_Search->setText(Text(state_, 1013));
    Btn_Eth_Search->setToolTip(Text(state_, 1029));
    ASG_Eth_Search->setToolTip(Text(state_, 1030));
    CB_Eth_Search->setToolTip(Text(state_, 1031));
    Fit_Texts(this);
}

void TFBoot::FormShow() {
    Set_Lang();
    L_SW_Code->setText(Q(std::string(SW_Code)));
    // All switchable panels are hidden first; P_Title and P_Button are never hidden here.
    for (QWidget* panel : {P_IP_Address, P_Eth_Search, P_Options, P_Serial}) panel->hide();

    if (Form_Type == FormType::Serial) {
        P_Serial->show();
        P_Options->show();
        // Serial: 69 + 51 + 72 = 192, so with the buttons the window is 232 pixels high.
        Stack_Panels({P_Serial, P_Options});
        // Panels that are not shown are listed after P_Button.
        Set_Tab_Order({P_Title, P_Serial, P_Options, P_Button, P_IP_Address, P_Eth_Search});
        Show_Stored_Options();
        // The port list is read again on every showing.
        update_ComPort();
        if (CB_COM_Port->isVisibleTo(this) && CB_COM_Port->isEnabled()) Focus_Field(CB_COM_Port);
    } else if (Form_Type == FormType::Ethernet) {
        P_IP_Address->show();
        P_Options->show();
        // Ethernet: the search panel stays hidden, so 69 + 49 + 72 = 190, and 230 with the
        // buttons.
        Stack_Panels({P_IP_Address, P_Eth_Search, P_Options});
        Set_Tab_Order({P_Title, P_IP_Address, P_Eth_Search, P_Options, P_Button, P_Serial});
        // The fields keep their text (at first "0") unless Device_IP holds a valid address.
        if (!state_.Device_IP.empty()) {
            const SplitIp address = Split_IP_Address(state_.Device_IP);
            if (address.valid) {
                E_IP1->setText(Q(address.parts[0]));
                E_IP2->setText(Q(address.parts[1]));
                E_IP3->setText(Q(address.parts[2]));
                E_IP4->setText(Q(address.parts[3]));
            }
        }
        Show_Stored_Options();
        // Focus goes to the first field only when the user could reach it.
        if (E_IP1->isVisibleTo(this) && E_IP1->isEnabled()) Focus_Field(E_IP1);
    }
}

// Hidden panels take no room, as with panels aligned to the top.
void TFBoot::Stack_Panels(const std::vector<QWidget*>& topPanels) {
    // Example for Ethernet: P_IP_Address goes to 69, P_Options to 118, P_Button to 190.
    int top = P_Title->height();
    for (QWidget* panel : topPanels) {
        if (panel->isHidden()) continue;
        panel->move(0, top);
        top += panel->height();
    }
    setFixedSize(kClientWidth, top + P_Button->height());
    P_Button->move(0, top);
}

// The keyboard walks the panels in this order, and the controls of a panel in the order they were made.
void TFBoot::Set_Tab_Order(const std::vector<QWidget*>& panels) {
    QWidget* previous = nullptr;
    for (size_t order = 0; order < panels.size(); ++order) {
        panels[order]->setProperty("TabOrder", static_cast<int>(order));
        // children() gives the controls in creation order. Labels and other widgets without tab
        // focus are skipped, and the chain runs on from one panel into the next.
        for (QObject* child : panels[order]->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || !(control->focusPolicy() & Qt::TabFocus)) continue;
            if (previous) setTabOrder(previous, control);
            previous = control;
        }
    }
}

void TFBoot::Show_Stored_Options() {
    CB_Update_Options->setCurrentIndex(state_.Update_Option_Index);
    CB_Update_Option_Read_Back->setChecked(state_.Update_Read_Back);
}

void TFBoot::Store_Options() {
    state_.Update_Option_Index = CB_Update_Options->currentIndex();
    state_.Update_Read_Back = CB_Update_Option_Read_Back->isChecked();
}

void TFBoot::update_ComPort() {
    CB_COM_Port->clear();
    // Each listed name gets a COM prefix: "3" shows as COM3.
    for (const std::string& port : List_Ports()) CB_COM_Port->addItem(QStringLiteral("COM") + Q(port));
    // An empty list leaves no port selected.
    CB_COM_Port->setCurrentIndex(CB_COM_Port->count() > 0 ? 0 : -1);
}

bool TFBoot::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Only key presses in the four address fields are handled here; everything else goes to
        // QDialog.
        for (QLineEdit* field : {E_IP1, E_IP2, E_IP3, E_IP4})
            if (watched == field) return KeyPress(field, static_cast<QKeyEvent*>(event)->text());
    }
    return QDialog::eventFilter(watched, event);
}

bool TFBoot::KeyPress(QLineEdit* field, const QString& typed) {
    // Any other key goes on to the field, which types it.
    if (typed != QStringLiteral(".")) return false;
    QLineEdit* next = field == E_IP1 ? E_IP2 : field == E_IP2 ? E_IP3 : field == E_IP3 ? E_IP4 : nullptr;
    if (next && next->isVisibleTo(this) && next->isEnabled()) Focus_Field(next);
    // A dot is always consumed, so it never lands in a field; in E_IP4 it does nothing at all.
    return true;
}

UpdateChoices TFBoot::Current_Choices() const {
    UpdateChoices choices;
    choices.ipFields = {U(E_IP1->text()), U(E_IP2->text()), U(E_IP3->text()), U(E_IP4->text())};
    // An index outside 0 to 2, such as -1 for an empty list, falls back to firmware and
    // configuration.
    choices.option =
        Update_Option_From_Index(CB_Update_Options->currentIndex()).value_or(UpdateOption::FirmwareAndConfiguration);
    choices.readBack = CB_Update_Option_Read_Back->isChecked();
    return choices;
}

void TFBoot::Set_Echo_Facility(std::unique_ptr<EchoFacility> echo) { echo_ = std::move(echo); }
void TFBoot::Set_Ping_Clock(std::unique_ptr<PingClock> clock) { clock_ = std::move(clock); }

bool TFBoot::Send_Ping() {
    // Created on first use, unless a test has already set a facility.
    if (!echo_) echo_ = std::make_unique<IcmpEchoClient>(Literal_Resolver());
    const std::string host = Current_Choices().Device_Address();
    PingOutcome outcome;
    // The lambda writes outcome by reference; outcome is read once Run_Busy has returned.
    Run_Busy(this, Text(state_, kTextTestingDevice), [&] { outcome = cs::Send_Ping(*echo_, host, *clock_); });
    ping_res = outcome.ping_res;
    // Replaced on every test, so the message of an earlier failure is not shown again.
    lastPingFailure_ = Ping_Failure_Message(outcome);
    return outcome.answered;
}

void TFBoot::Btn_UpdateClick() {
    if (busy_) return;  // a click queued while a test or the updater still runs is dropped
    if (Form_Type == FormType::Serial) {
        // The Serial form only keeps the options; it neither tests the device nor runs the
        // updater.
        Store_Options();
        return;
    }
    if (Form_Type != FormType::Ethernet) return;
    busy_ = true;
    // Its destructor clears busy_ on every way out of this method, including early returns and a
    // thrown exception.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{busy_};

    // The device is tested, named in the script and remembered by one reading of the four fields.
    if (const std::optional<Message> failure = Current_Choices().Address_Failure()) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        return;
    }
    const Ipv4Address address = *Device_Address_From_Fields(Current_Choices().ipFields);
    QLineEdit* fields[] = {E_IP1, E_IP2, E_IP3, E_IP4};
    // The fields are written back as the numbers read, so "010" becomes "10" and the user sees the
    // address that is tested.
    for (size_t i = 0; i < 4; ++i) fields[i]->setText(QString::number(address[i]));
    if (!Send_Ping()) {
        // A failed test that has no message returns without a dialog.
        if (lastPingFailure_) {
            // A converter that does not answer is a warning; a refused or mistyped address is an error.
            if (*lastPingFailure_ == Message{kTextDeviceNotFound})
                Dialogs::Show_Warning(this, Render(state_, *lastPingFailure_));
            else
                Dialogs::Show_Error(this, Render(state_, *lastPingFailure_));
        }
        return;
    }
    // Stored only after the device answered, and taken from the fields just rewritten.
    state_.Device_IP = Current_Choices().Device_Address();
    Store_Options();
    // The updater reads this script, so it must be written before the updater starts; if writing
    // throws, the updater is not started.
    Compile_XML_Parameter_New_Boot();
    Run_Updater();
}

void TFBoot::Compile_XML_Parameter_New_Boot() { cs::Compile_XML_Parameter_New_Boot(state_, Current_Choices()); }

void TFBoot::Run_Updater() {
    // The updater is looked for beside the program at Prog_Path.
    const std::filesystem::path updater = Updater_Program_Path(state_.Prog_Path);
    StartResult result;
    // The dialog stays busy until the updater ends or updaterWaitLimit_ has passed.
    Run_Busy(this, Text(state_, kTextWaitingForUpdater),
             [&] { result = Start_Program(updater, {}, updaterWaitLimit_); });
    if (const std::optional<Message> failure = Start_Failure_Message(result, updater)) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        return;
    }
    // An updater still running after the wait gets no message, and Cancel keeps its text.
    if (result.kind != StartResult::Kind::Ended) return;
    // The update is over: the user learns how it ended and leaves with Close.
    Btn_Cancel->setText(Text(state_, kTextClose));
    // Any exit code other than 0 is shown as an error, such as 137 for a program killed by signal
    // 9 on POSIX.
    if (result.exitCode == 0)
        Dialogs::Show_Information(this, Render(state_, Updater_Ended_Message(result)));
    else
        Dialogs::Show_Error(this, Render(state_, Updater_Ended_Message(result)));
}

}  // namespace cs
