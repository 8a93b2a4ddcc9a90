/*
 * Main window of the configurator. All labels and buttons are built by hand at fixed pixel
 * positions on one client widget and kept in maps keyed by object name. FormCreate runs the
 * start-up order: controls and layout, program folders, settings, update timer, heading, language,
 * remembered configuration, then all texts. Buttons come from ButtonSpec tables. Add_Button turns
 * an entry into a StepButton and records its action and whether it needs an open configuration,
 * and every click goes through Btn_Click, which enforces that. Set_Lang rereads every caption and
 * hint and widens or shifts buttons. Show_Configuration_Labels sizes the frame around the
 * configuration name.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/app_texts.h"
#include "app/icons.h"
#include "app/projects.h"
#include "app/step_button.h"
#include "app/settings.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "app/version_check.h"
#include "app/version_request.h"
#include "family/window_registry.h"
#include "foundation/lang_file.h"
#include "foundation/path_text.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_language.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"

namespace cs {

// A button of the window: name, caption text, hint text, picture (caption 0 = icon button), and what it does.
struct ButtonSpec {
    // Object name of the button, also its key in buttons_ and the name Button() looks up.
    const char* name;
    // Caption and hint are numbers of texts in the state's text table, read through Text(state_,
    // n).
    int caption;
    int hint;
    ButtonPicture picture;
    // Only the step buttons' lambdas and the icon buttons' lambdas set this. Lambdas without
    // captures convert to this function pointer, which keeps the tables constexpr.
    void (*action)(TFMontavoreFirmWare& window) = nullptr;  // nullptr: none in this model
    // When true, Btn_Click shows an error instead of acting while no configuration is open.
    bool needsConfiguration = true;
};

namespace {

constexpr int kClientWidth = 694;
constexpr int kStepButtonWidth = 170;  // at its smallest; a longer caption widens it
// Left edge of Open and Report. Set_Lang never places them further left than this.
constexpr int kOpenButtonLeft = 258;
// Matches the 348 pixel width Shape2 is created with, and is the lower bound when it is resized.
constexpr int kConfigurationFrameWidth = 348;  // Shape2 around the configuration name, at its smallest

// New and Open pass false because they work without a configuration. Every other step button
// refuses while none is open.
constexpr std::array kStepButtons = {
    ButtonSpec{"Btn_New", 15, 22, ButtonPicture::New, [](TFMontavoreFirmWare& w) { w.Create_New_Project(); }, false},
    ButtonSpec{"Btn_Open", 16, 23, ButtonPicture::Open, [](TFMontavoreFirmWare& w) { w.Open_Project(); }, false},
    ButtonSpec{"Btn_Prm_Gen", 20, 24, ButtonPicture::Communication,
               [](TFMontavoreFirmWare& w) { w.Windows().Show_ParGen(); }},
    ButtonSpec{"Btn_IEC61850_Access", 21, 25, ButtonPicture::Variables,
               [](TFMontavoreFirmWare& w) { w.Windows().Show_IEC61850_Variables(); }},
    ButtonSpec{"Btn_TLS_List_Certificates", 27, 28, ButtonPicture::Certificates,
               [](TFMontavoreFirmWare& w) { w.Windows().Show_TLS_Known_Cert(); }},
    ButtonSpec{"Btn_CreateBin", 17, 26, ButtonPicture::Update, [](TFMontavoreFirmWare& w) { w.Update_Device(); }},
    ButtonSpec{"Btn_Report", 1188, 1189, ButtonPicture::Generic, [](TFMontavoreFirmWare& w) { w.Write_Report(); }},
};
// The hidden buttons of the family's editors come from the window registry; these hidden ones have no action
// in this model (the Modbus master button and the device description file writers).
constexpr std::array kInactiveButtons = {
    ButtonSpec{"Btn_Modbus_Set_Access", 29, 30, ButtonPicture::Generic},
    ButtonSpec{"Btn_BACnet_EDE_File", 35, 36, ButtonPicture::Generic},
    ButtonSpec{"Btn_CANopen_EDS", 51, 52, ButtonPicture::Generic},
    ButtonSpec{"Btn_SNMP_MIB", 68, 69, ButtonPicture::Generic},
    ButtonSpec{"Btn_PROFIBUS_GSD", 62, 63, ButtonPicture::Generic},
    ButtonSpec{"Btn_PROFINET_XML", 31, 32, ButtonPicture::Generic},
};
// The order matters: Create_Controls places these at the lefts 516, 574 and 632 in table order.
// None of them needs a configuration.
constexpr std::array kIconButtons = {
    ButtonSpec{"Btn_Info", 0, 12, ButtonPicture::Info, [](TFMontavoreFirmWare& w) { w.Windows().Show_About(); }, false},
    ButtonSpec{"Btn_Opz", 0, 13, ButtonPicture::Options, [](TFMontavoreFirmWare& w) { w.Show_Options(); }, false},
    ButtonSpec{"Btn_Close", 0, 14, ButtonPicture::Close, [](TFMontavoreFirmWare& w) { w.close(); }, false},
};
// Step labels L_Step_1..L_Step_9 and their texts.
constexpr std::array kStepTexts = {1, 2, 3, 4, 5, 6, 7, 8, 53};

}  // namespace

TFMontavoreFirmWare::TFMontavoreFirmWare(SharedState& state, const std::filesystem::path& progPath, QWidget* parent)
    : QWidget(parent), state_(state), windows_(state, this) {
    FormCreate(progPath);
}

void TFMontavoreFirmWare::Create_Controls() {
    setObjectName(QStringLiteral("TFMontavoreFirmWare"));
    Apply_Window_Style(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowSystemMenuHint | Qt::WindowTitleHint);

    // Every control lies on one client widget. Colours come from palettes and the buttons paint
    // themselves: style sheets would make start-up markedly slower.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    QPalette greyText = palette();
    greyText.setColor(QPalette::WindowText, kHeadingGrey);
    // Makes a label on the client widget, positions and styles it, and registers it in labels_
    // under its object name for later lookup.
    const auto label = [&](const char* name, int left, int top, const QFont& font, bool grey) {
        auto* l = new QLabel(client_);
        l->setObjectName(QString::fromLatin1(name));
        l->move(left, top);
        l->setFont(font);
        if (grey) l->setPalette(greyText);
        labels_.emplace(l->objectName(), l);
        return l;
    };
    label("L_SW_Code", 16, 8, Program_Font(24, true), true);
    label("L_SW_Desc", 16, 42, Program_Font(8, true), true);
    label("L_Begin", 16, 84, Program_Font(8, true), true);
    label("L_Name_Conf", 87, 75, Program_Font(), false);
    // The configuration's name is shown as typed, never as markup.
    label("L_Name_Conf_L2", 87, 88, Program_Font(8, true), false)->setTextFormat(Qt::PlainText);
    // Step labels are stacked 44 pixels apart from the top 128, so L_Step_1 is at 128 and L_Step_5
    // at 304.
    for (size_t i = 0; i < kStepTexts.size(); ++i)
        label(("L_Step_" + std::to_string(i + 1)).c_str(), 16, 128 + 44 * static_cast<int>(i), Program_Font(8, true),
              true);
    QLabel* korvalen = label("L_Korvalen", 565, 304, Program_Font(8, true), true);
    korvalen->setText(QUrl(Vendor_Site()).host().remove(QRegularExpression(QStringLiteral("^www\\."))));
    korvalen->setCursor(Qt::PointingHandCursor);
    korvalen->adjustSize();
    korvalen->installEventFilter(this);

    LL_Update = new QLabel(client_);
    LL_Update->setObjectName(QStringLiteral("LL_Update"));
    LL_Update->setGeometry(208, 19, 294, 17);
    LL_Update->setTextFormat(Qt::RichText);
    // External links are not opened by the label itself, so a click reaches LL_UpdateLinkClick
    // through linkActivated.
    LL_Update->setOpenExternalLinks(false);
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this, &TFMontavoreFirmWare::LL_UpdateLinkClick);

    Shape2 = new QFrame(client_);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(80, 70, 348, 36);
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette silver = palette();
    silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
    Shape2->setPalette(silver);
    // Lowered to the bottom of its siblings so the configuration name labels created earlier paint
    // over the frame.
    Shape2->lower();
    Shape1 = new QFrame(client_);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    QPalette line = palette();
    line.setColor(QPalette::Window, kHeadingGrey);
    Shape1->setPalette(line);
    // With its background filled in the heading grey, this frame, sized to one pixel high in
    // FormCreate, shows as a separating line.
    Shape1->setAutoFillBackground(true);

    // Step buttons start at the smallest width and hidden. FormCreate gives them their places, and
    // Set_Lang may widen them.
    for (const ButtonSpec& entry : kStepButtons) Add_Button(entry, true)->resize(kStepButtonWidth, 36);
    const std::array<int, 3> iconLefts = {516, 574, 632};
    for (size_t i = 0; i < kIconButtons.size(); ++i)
        Add_Button(kIconButtons[i], false)->setGeometry(iconLefts[i], 8, 50, 50);
}

QPushButton* TFMontavoreFirmWare::Add_Button(const ButtonSpec& entry, bool step, std::function<void()> action) {
    auto* b = new StepButton(step, client_);
    b->setObjectName(QString::fromLatin1(entry.name));
    // Caption, hint and picture are kept as dynamic properties so Set_Lang and Show_Button can
    // read them back from the button alone.
    b->setProperty("captionText", entry.caption);
    b->setProperty("hintText", entry.hint);
    b->setProperty("picture", static_cast<int>(entry.picture));
    b->hide();
    // At start-up the text table is still empty, so Set_Lang fills the texts later. Buttons made
    // on request after the language is loaded get their texts here.
    if (state_.Text_Table.Count() > 0) {
        if (entry.caption != 0) b->setText(Text(state_, entry.caption));
        b->setToolTip(Text(state_, entry.hint));
    }
    // An explicit action wins over the entry's own. The entry's function pointer is wrapped so
    // that it runs on this window.
    if (!action && entry.action) action = [this, run = entry.action] { run(*this); };
    actions_.emplace(b, ButtonAction{std::move(action), entry.needsConfiguration});
    connect(b, &QPushButton::clicked, this, [this, b] { Btn_Click(b); });
    buttons_.emplace(b->objectName(), b);
    return b;
}

// The order matters: the update timer follows the settings it depends on, and Set_Lang runs only
// after the language is loaded and the project path is decided.
void TFMontavoreFirmWare::FormCreate(const std::filesystem::path& progPath) {
    // 1. The text table starts empty; 2. the layout of this model.
    Create_Controls();
    for (auto& [name, l] : labels_)
        if (name.startsWith("L_Step_")) l->hide();
    for (auto& [name, b] : buttons_) b->hide();
    // Only steps 1 to 5 are shown. L_Step_6 to L_Step_9 stay hidden but still receive texts in
    // Set_Lang.
    for (int step = 1; step <= 5; ++step) labels_.at("L_Step_" + QString::number(step))->show();
    const std::array<std::pair<const char*, QPoint>, 7> visible = {{{"Btn_New", {80, 112}},
                                                                    {"Btn_Open", {kOpenButtonLeft, 112}},
                                                                    {"Btn_Prm_Gen", {80, 156}},
                                                                    {"Btn_IEC61850_Access", {80, 200}},
                                                                    {"Btn_TLS_List_Certificates", {80, 244}},
                                                                    {"Btn_CreateBin", {80, 288}},
                                                                    {"Btn_Report", {kOpenButtonLeft, 288}}}};
    for (const auto& [name, position] : visible) {
        buttons_.at(name)->move(position);
        Show_Button(buttons_.at(name));
    }
    for (const ButtonSpec& entry : kIconButtons) Show_Button(buttons_.at(entry.name));
    labels_.at("L_Korvalen")->move(565, labels_.at("L_Step_5")->y());
    // The window height follows the lowest step row. With Btn_CreateBin at 288, the line lies at
    // 339 and the window is 694 × 440.
    const int bottomStep = buttons_.at("Btn_CreateBin")->y();
    Shape1->setGeometry(10, bottomStep + 51, 674, 1);
    setFixedSize(kClientWidth, bottomStep + 152);
    // The client widget covers the whole fixed-size window.
    client_->setGeometry(rect());

    // 3. Program folders.
    state_.Set_Program_Folder(progPath);
    // Errors are ignored: an existing folder or one that cannot be made leaves start-up to
    // continue.
    std::error_code ignored;
    for (const auto& folder : {state_.Master_Path, state_.Projects_Path, state_.Language_Path})
        std::filesystem::create_directory(folder, ignored);

    // 4.-5. Settings.
    state_.Project_Name.clear();
    state_.Update_Read_Back = true;
    Read_Settings(state_);

    // 6. The update check timer.
    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    // One check every 60000 ms, that is once a minute.
    Timer_Update->setInterval(60000);
    connect(Timer_Update, &QTimer::timeout, this, &TFMontavoreFirmWare::Timer_UpdateTimer);
    // Must follow Read_Settings, since the timer runs only when both internet options read from
    // the settings are set.
    Set_Update_Timer();

    // 7. Title and heading.
    setWindowTitle(QString::fromUtf8(Title_Text));
    labels_.at("L_SW_Code")->setText(QString::fromUtf8(SW_Code));
    labels_.at("L_SW_Desc")->setText(QString::fromUtf8(SW_Desc));
    labels_.at("L_SW_Code")->adjustSize();
    labels_.at("L_SW_Desc")->adjustSize();

    // 8. Language.
    Load_Language(state_);
    Apply_Qt_Language(state_);

    // 9. The remembered configuration is open only when its folder still exists.
    const std::filesystem::path remembered = state_.Projects_Path / Path_From_Utf8(state_.Project_Name);
    state_.Project_Path = (!state_.Project_Name.empty() && std::filesystem::is_directory(remembered, ignored))
                              ? remembered
                              : std::filesystem::path();

    // 10.-12.
    Set_Lang();
    Set_Files();
    state_.Row_Clipboard = RowClipboard{};

    // The window is centred on the available area of its screen; with no screen it stays where it
    // is.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TFMontavoreFirmWare::Show_Button(QPushButton* button) {
    // Pictures are drawn for the buttons that are shown; the family's hidden buttons never need one.
    const int size = static_cast<StepButton*>(button)->Framed() ? 24 : 40;
    button->setIcon(Draw_Button_Picture(static_cast<ButtonPicture>(button->property("picture").toInt()), size));
    button->setIconSize(QSize(size, size));
    button->show();
}

// With the icon buttons at 516, 574 and 632, the limit is 506. The client width less 10, 684, is
// only the upper bound.
int TFMontavoreFirmWare::Configuration_Frame_Limit() const {
    int limit = kClientWidth - 10;
    for (const ButtonSpec& entry : kIconButtons) limit = std::min(limit, buttons_.at(entry.name)->x() - 10);
    return limit;
}

// An open configuration shows text 11 over its name, and otherwise texts 9 and 10. For example,
// with the labels 7 pixels inside Shape2, a widest line of 400 gives a frame of 414, within [348,
// 426], and a room of 400. A line of 500 would clamp the frame to 426, so both lines get a room of
// 412 and the longer one is elided in the middle.
void TFMontavoreFirmWare::Show_Configuration_Labels() {
    QLabel* first = labels_.at("L_Name_Conf");
    QLabel* second = labels_.at("L_Name_Conf_L2");
    if (state_.Is_Project_Open()) {
        first->setText(Text(state_, 11));
        second->setText(Q(state_.Project_Name));
    } else {
        first->setText(Text(state_, 9));
        second->setText(Text(state_, 10));
    }
    // The frame Shape2 grows with its two lines up to the picture buttons; a line that is still longer is
    // cut short inside it and shows in full as the label's hint.
    const int left = first->x() - Shape2->x();
    const int widest = std::max(first->fontMetrics().horizontalAdvance(first->text()),
                                second->fontMetrics().horizontalAdvance(second->text()));
    Shape2->resize(std::clamp(widest + 2 * left, kConfigurationFrameWidth, Configuration_Frame_Limit() - Shape2->x()),
                   Shape2->height());
    const int room = Shape2->width() - 2 * left;
    for (QLabel* line : {first, second}) {
        // The texts were just set afresh from their sources, so earlier elisions never accumulate.
        const QString full = line->text();
        const QString shown = line->fontMetrics().elidedText(full, Qt::ElideMiddle, room);
        line->setText(shown);
        // The hint is cleared when the whole text fits, so only shortened lines carry one.
        line->setToolTip(shown == full ? QString() : full);
        line->adjustSize();
    }
}

void TFMontavoreFirmWare::Set_Lang() {
    labels_.at("L_Begin")->setText(Text(state_, 0));
    for (size_t i = 0; i < kStepTexts.size(); ++i) {
        QLabel* step = labels_.at("L_Step_" + QString::number(i + 1));
        step->setText(Text(state_, kStepTexts[i]));
        step->adjustSize();
    }
    labels_.at("L_Begin")->adjustSize();
    for (auto& [name, b] : buttons_) {
        const int caption = b->property("captionText").toInt();
        // Icon buttons (caption 0) keep no text and their fixed 50 × 50 size. Captioned buttons
        // grow to fit their text but never shrink below 170.
        if (caption != 0) b->setText(Text(state_, caption));
        b->setToolTip(Text(state_, b->property("hintText").toInt()));
        if (caption != 0)
            b->resize(std::max(kStepButtonWidth, static_cast<StepButton*>(b)->Width_For_Text()), b->height());
    }
    // Open and Report keep their places to the right of New and of step 5, however long those captions.
    for (const auto& [left, right] : {std::pair{"Btn_New", "Btn_Open"}, std::pair{"Btn_CreateBin", "Btn_Report"}}) {
        QPushButton* leftButton = buttons_.at(left);
        QPushButton* rightButton = buttons_.at(right);
        // The shift applies only while both buttons share a row. With New at 80 and width 170, its
        // right edge is 249, so Open stays at 258. A New widened to 200 would push Open to 288.
        if (rightButton->y() == leftButton->y())
            rightButton->move(std::max(kOpenButtonLeft, leftButton->geometry().right() + 9), rightButton->y());
    }
    Show_Configuration_Labels();
}

void TFMontavoreFirmWare::Change_Language() {
    Set_Lang();
    // The other windows follow the main window into the new language.
    windows_.Change_Language();
}

void TFMontavoreFirmWare::Btn_Click(QAbstractButton* button) {
    const auto found = actions_.find(button);
    // A button without a recorded action is ignored. An entry with an empty run still gets the
    // configuration check first, so an inactive button shows the error while no configuration is
    // open.
    if (found == actions_.end()) return;
    const ButtonAction& action = found->second;
    if (action.needsConfiguration && !state_.Is_Project_Open()) {
        Dialogs::Show_Error(this, Text(state_, kTextProjectNotValid));
        return;
    }
    if (action.run) action.run();
}

void TFMontavoreFirmWare::Show_Options() {
    if (windows_.Show_SoftOptions()) {
        Save_Setting();
        Set_Update_Timer();
    }
}

void TFMontavoreFirmWare::Create_New_Project() {
    // The configuration labels are refreshed only when the dialog is accepted.
    if (windows_.New_Project().exec() == QDialog::Accepted) Show_Configuration_Labels();
}

void TFMontavoreFirmWare::Open_Project() {
    TFOpenConf& dialog = windows_.Open_Conf();
    // OK with an empty list or nothing chosen keeps the configuration that is open.
    if (dialog.exec() != QDialog::Accepted || dialog.Name_Conf.empty()) return;
    Open_Configuration(state_, dialog.Name_Conf);
    Show_Configuration_Labels();
}

void TFMontavoreFirmWare::Set_Files() { state_.Set_Files(); }

bool TFMontavoreFirmWare::Save_Setting(bool quiet) {
    // Only UserError is caught here; any other exception propagates to the caller.
    try {
        Save_Settings(state_);
        return true;
    } catch (const UserError& error) {
        if (!quiet) Dialogs::Show_Error(this, error);
        return false;
    }
}

void TFMontavoreFirmWare::Set_Update_Timer() {
    if (state_.Enable_Internet && state_.Enable_Update) {
        // An already running timer is left alone, so confirming the options does not restart its
        // minute.
        if (!Timer_Update->isActive()) Timer_Update->start();
    } else {
        Timer_Update->stop();
    }
}

void TFMontavoreFirmWare::L_KorvalenClick() { QDesktopServices::openUrl(QUrl(Q(Home_Page_Url(U(Vendor_Site()))))); }

void TFMontavoreFirmWare::Close_From_Signal() {
    // Set before close() so closeEvent saves quietly and no message box waits for a user.
    closingFromSignal_ = true;
    close();
}

void TFMontavoreFirmWare::closeEvent(QCloseEvent* event) {
    // FormClose: the settings are saved however the window is closed; a failure must not keep it open.
    Save_Setting(closingFromSignal_);
    event->accept();
}

bool TFMontavoreFirmWare::eventFilter(QObject* watched, QEvent* event) {
    // A mouse release on the vendor label opens the home page and consumes the event.
    if (watched == labels_.at("L_Korvalen") && event->type() == QEvent::MouseButtonRelease) {
        L_KorvalenClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Lookup order: buttons already made, then the family's registry, then the inactive table. A
// button made here is added to buttons_, so it is created once. It stays hidden and has no drawn
// picture. An unknown name gives nullptr.
QPushButton* TFMontavoreFirmWare::Button(const char* name) {
    const auto it = buttons_.find(QString::fromLatin1(name));
    if (it != buttons_.end()) return it->second;
    for (const WindowEntry& entry : Window_Registry()) {
        const WindowButton& button = entry.button;
        if (button.name && std::string_view(button.name) == name)
            return Add_Button(ButtonSpec{button.name, button.caption, button.hint, ButtonPicture::Generic}, true,
                              [this, window = entry.window] { windows_.Show_Family(window); });
    }
    for (const ButtonSpec& entry : kInactiveButtons)
        if (std::string_view(entry.name) == name) return Add_Button(entry, true);
    return nullptr;
}

// Unlike Button, this never creates anything and returns nullptr for an unknown name.
QLabel* TFMontavoreFirmWare::Label(const char* name) const {
    const auto it = labels_.find(QString::fromLatin1(name));
    return it == labels_.end() ? nullptr : it->second;
}

}  // namespace cs
