/*
 * Builds the software options dialog: a language page that pages through the language files six at
 * a time with their flags, a page of internet and update-check switches and a page of table-editor
 * switches. Each showing loads the committed shared state into the controls. Changes stay in the
 * dialog until OK copies them back, except that a chosen language reloads the text table at once.
 * Clicks on flags and names reach LangClick through the event filter as slots 1 to 6. A version
 * check goes through the shared VersionRequest, and an answer that arrives after a later showing
 * has begun is dropped.
 */
#include "app/tfsoftoptions.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

#include "app/version_check.h"
#include "app/version_request.h"
#include "foundation/lang_file.h"
#include "foundation/path_text.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/placed_control.h"
#include "foundation/qt/qt_language.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"

namespace cs {
namespace {

// Not read-only in the sense of the file's own permissions: the owner may write it. The owner bit is
// the file's property, like a read-only attribute; it does not depend on who runs the program, so a
// shared installation owned by another user still lists its languages, and root sees what others see.
bool Is_Listed_Language_File(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // A link is not listed even when it leads to a regular file, and a failed type query also
    // leaves the file out.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    if (entry.path().extension() != ".lng") return false;
    const std::filesystem::file_status status = entry.status(error);
    // The status query must succeed as well; when it fails, the file is not listed.
    return !error && (status.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
}

// The flag of a language: <name>.bmp, else <name>.png, else DefaultFlag.bmp; a file that cannot be
// read as a picture counts as missing. Null when there is none.
QPixmap Flag_Picture(const std::filesystem::path& folder, const std::string& name) {
    for (const std::filesystem::path& file :
         {folder / Path_From_Utf8(name + ".bmp"), folder / Path_From_Utf8(name + ".png"), folder / "DefaultFlag.bmp"}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        QPixmap picture;
        // A file that exists but does not load as a picture does not end the search; the next
        // candidate is tried.
        if (picture.load(Q(file))) return picture;
    }
    // A null pixmap makes Update_Lang_Page hide that slot's flag label.
    return {};
}

// Slot k sits in column k / 3 and row k % 3: slot index 4 (the fifth) goes to left 254, top 94.
constexpr int kSlotLefts[2] = {24, 254};
constexpr int kSlotTops[3] = {40, 94, 148};

}  // namespace

std::vector<std::string> List_Language_Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The loop stops at the first error, so a missing or unreadable folder gives an empty list,
    // and names gathered before a failing step are kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (Is_Listed_Language_File(*it)) names.push_back(Utf8_From_Path(it->path().filename()));
    // Case-folded order first: "deutsch.lng" comes before "English.lng"; "English.lng" and
    // "english.lng" fold equal and fall back to byte order, which puts the uppercase one first.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int folded = Q(a).compare(Q(b), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;  // names differing only in case keep a fixed order
    });
    return names;
}

TFSoftOptions::TFSoftOptions(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    // The request is parented to the dialog, so it is deleted with it and its waiters are dropped.
    request_ = new VersionRequest(this);
    // Must run before Set_Lang, which writes to every control made here.
    Create_Controls();
    PC_Options->setTabVisible(PC_Options->indexOf(TS_Con_Options), true);
    Set_Lang();
}

void TFSoftOptions::Create_Controls() {
    setObjectName(QStringLiteral("TFSoftOptions"));
    setFixedSize(509, 373);
    Apply_Window_Style(this);
    Make_Title_Panel(this, 60, L_SW_Code, L_SW_Desc);

    // Each page stores its text id in the captionText property, which Set_Lang reads to title the
    // tab; the lambda reads PC_Options when it is called, so that member must exist first.
    const auto page = [this](const char* name, int text) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(name));
        PC_Options->addTab(widget, QString());
        widget->setProperty("captionText", text);
        return widget;
    };
    PC_Options = Place<QTabWidget>(this, "PC_Options", {8, 66, 493, 262});
    TS_Language = page("TS_Language", 302);
    TS_Con_Options = page("TS_Con_Options", 303);
    TS_Soft_Settings = page("TS_Soft_Settings", 319);

    // Language page: six slots of flag and name, left column first, then the page buttons.
    L_Sel_Lang = Place<QLabel>(TS_Language, "L_Sel_Lang", {24, 12, 440, 17});
    L_Sel_Lang->setFont(Program_Font(8, true));
    for (int k = 0; k < kLanguagesPerPage; ++k) {
        const int left = kSlotLefts[k / 3];
        const int top = kSlotTops[k % 3];
        const std::string number = std::to_string(k + 1);
        // Object names I_L1..I_L6 and L_L1..L_L6 follow the 1-based slot number.
        I_L[k] = Place<QLabel>(TS_Language, ("I_L" + number).c_str(), {left, top, 48, 48});
        I_L[k]->setScaledContents(true);
        L_L[k] = Place<QLabel>(TS_Language, ("L_L" + number).c_str(), {left + 56, top + 16, 170, 17});
        L_L[k]->setTextFormat(Qt::PlainText);  // a language file's name, shown as named
        // Both the flag and the name carry the same 1-based "slot" property and are filtered by
        // this dialog, so a click on either one picks the same language.
        for (QLabel* clickable : {I_L[k], L_L[k]}) {
            clickable->setProperty("slot", k + 1);
            clickable->setCursor(Qt::PointingHandCursor);
            clickable->installEventFilter(this);
        }
    }
    Btn_Prev = Place<QPushButton>(TS_Language, "Btn_Prev", {24, 204, 75, 25});
    L_Page_Lang = Place<QLabel>(TS_Language, "L_Page_Lang", {150, 208, 180, 17});
    L_Page_Lang->setAlignment(Qt::AlignCenter);
    Btn_Next = Place<QPushButton>(TS_Language, "Btn_Next", {384, 204, 75, 25});

    // Connection page.
    CB_En_Con = Place<QCheckBox>(TS_Con_Options, "CB_En_Con", {24, 24, 440, 20});
    CB_Update = Place<QCheckBox>(TS_Con_Options, "CB_Update", {48, 52, 416, 20});
    Btn_Check_Update = Place<QPushButton>(TS_Con_Options, "Btn_Check_Update", {24, 92, 190, 25});
    LL_Check_Update = Place<QLabel>(TS_Con_Options, "LL_Check_Update", {24, 130, 440, 17});
    // The label does not open links itself; linkActivated goes to LL_Check_UpdateLinkClick
    // instead.
    LL_Check_Update->setOpenExternalLinks(false);
    // Hidden until a version check has a result to show.
    LL_Check_Update->hide();

    // Software settings page.
    CB_Soft_Set_Jump_Table = Place<QCheckBox>(TS_Soft_Settings, "CB_Soft_Set_Jump_Table", {24, 24, 450, 20});
    CB_DoubleClick_Auto_Size = Place<QCheckBox>(TS_Soft_Settings, "CB_DoubleClick_Auto_Size", {24, 52, 450, 20});

    Btn_OK = Place<QPushButton>(this, "Btn_OK", {342, 338, 75, 25});
    Btn_Cancel = Place<QPushButton>(this, "Btn_Cancel", {426, 338, 75, 25});

    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Prev); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Next); });
    // All four boxes share one handler, which only recomputes which controls are enabled; their
    // values are read at OK.
    for (QCheckBox* box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        connect(box, &QCheckBox::toggled, this, &TFSoftOptions::CB_En_ConClick);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    // Cancel writes nothing back to the shared state.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSoftOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFSoftOptions::FormShow() {
    // A new number for each showing; the version-check callback compares against it.
    ++showing_;
    // Taken first, so the page built next already names the language in use.
    Language_In_Use = state_.Language;
    // Rereads the language folder and returns to page 1, so files added since the last showing
    // appear.
    Create_Lang_List();
    // A result from an earlier showing is cleared and its label hidden.
    checkResult_ = CheckResult::None;
    Show_Check_Result();
    PC_Options->setCurrentWidget(TS_Language);
    // The controls take the committed values, so edits left by a cancelled showing are discarded.
    CB_En_Con->setChecked(state_.Enable_Internet);
    CB_Update->setChecked(state_.Enable_Update);
    CB_Soft_Set_Jump_Table->setChecked(state_.Enable_Jump_Field_Tables);
    CB_DoubleClick_Auto_Size->setChecked(state_.Double_Click_Auto_Size);
    // Called directly because setChecked emits toggled only when the value changes; without this
    // call the enabled states could be stale on the first showing.
    Update_CheckBox();
}

void TFSoftOptions::Set_Lang() {
    setWindowTitle(Text(state_, 300));
    L_SW_Desc->setText(Text(state_, 301));
    // Tab titles come from the text ids stored on the pages when they were made.
    for (QWidget* page : {TS_Language, TS_Con_Options, TS_Soft_Settings})
        PC_Options->setTabText(PC_Options->indexOf(page), Text(state_, page->property("captionText").toInt()));
    Btn_Prev->setText(Text(state_, 307));
    Btn_Next->setText(Text(state_, 308));
    CB_En_Con->setText(Text(state_, 309));
    CB_Update->setText(Text(state_, 310));
    Btn_Check_Update->setText(Text(state_, 311));
    Btn_OK->setText(Text(state_, 312));
    Btn_Cancel->setText(Text(state_, 313));
    CB_Soft_Set_Jump_Table->setText(Text(state_, 320));
    CB_DoubleClick_Auto_Size->setText(Text(state_, 321));
    // The composed labels and a shown check result follow the new texts too.
    Update_Lang_Page(Show_Page);
    Show_Check_Result();
    Fit_Texts(this);
}

void TFSoftOptions::Create_Lang_List() {
    // Entries are full file names; Language_Name strips the extension for display.
    SL_Languages = List_Language_Files(state_.Language_Path);
    Show_Page = 1;
    Update_Lang_Page(1);
}

std::string TFSoftOptions::Language_Name(size_t entry) const {
    const std::string& file = SL_Languages[entry];
    // Every listed name ends in ".lng", so dropping four characters gives the language:
    // "English.lng" becomes "English".
    return file.substr(0, file.size() - 4);  // without ".lng"
}

void TFSoftOptions::Update_Lang_Page(int Num_Page) {
    const size_t count = SL_Languages.size();
    // With no files pages is 0, so the count test keeps Btn_Next hidden; Btn_Prev shows on every
    // page except the first.
    const int pages = Lang_Page_Count(count);
    L_Sel_Lang->setText(Text(state_, 304) + Q(Language_In_Use));
    L_Page_Lang->setText(Text(state_, 305) + QString::number(Num_Page) + Text(state_, 306) + QString::number(pages));
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(count != 0 && Num_Page != pages);

    // Index of the page's first entry: page 3 starts at entry 12; a page number below 1 is treated
    // as page 1.
    const size_t first = static_cast<size_t>(kLanguagesPerPage) * static_cast<size_t>(std::max(Num_Page - 1, 0));
    for (int k = 0; k < kLanguagesPerPage; ++k) {
        const size_t entry = first + static_cast<size_t>(k);
        // Slots past the end of the list are hidden: with 8 files, page 2 shows entries 6 and 7 in
        // slots 1 and 2 and hides the other four.
        if (entry >= count) {
            I_L[k]->hide();
            L_L[k]->hide();
            continue;
        }
        const std::string name = Language_Name(entry);
        L_L[k]->setText(Q(name));
        L_L[k]->show();
        const QPixmap flag = Flag_Picture(state_.Language_Path, name);
        I_L[k]->setPixmap(flag);
        // A language with no picture at all shows its name without a flag.
        I_L[k]->setVisible(!flag.isNull());
    }
}

void TFSoftOptions::Btn_NextClick(QPushButton* sender) {
    const int pages = Lang_Page_Count(SL_Languages.size());
    // Moves one page within 1..pages; a click at either end leaves Show_Page unchanged and only
    // redraws the page.
    if (sender == Btn_Next && Show_Page + 1 <= pages) ++Show_Page;
    if (sender == Btn_Prev && Show_Page - 1 > 0) --Show_Page;
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::LangClick(int slot) {
    // Slot 2 on page 3 is entry 6 * 2 + 2 - 1 = 13.
    const size_t entry = static_cast<size_t>(kLanguagesPerPage * (Show_Page - 1) + slot - 1);
    // Slots outside 1..6 and entries past the end of the list return without asking anything.
    if (slot < 1 || slot > kLanguagesPerPage || entry >= SL_Languages.size()) return;
    const std::string name = Language_Name(entry);
    const QString question = Text(state_, 316) + Q(Language_In_Use) + Text(state_, 317) + Q(name) + Text(state_, 318);
    // If the user declines, nothing changes.
    if (!Dialogs::Ask(this, question)) return;

    Language_In_Use = name;
    // The table is rebuilt for the new language; the shared choice itself waits for OK.
    const std::string committed = state_.Language;
    state_.Language = name;
    Load_Language(state_);
    Apply_Qt_Language(state_);
    state_.Language = committed;

    // The hook set by WindowSet redoes the texts of every window; without a hook, only this
    // dialog's texts are redone.
    if (changeLanguage_)
        changeLanguage_();
    else
        Set_Lang();
    // Redrawn after the texts change, so L_Sel_Lang names the newly chosen language whichever path
    // ran above.
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::CB_En_ConClick() { Update_CheckBox(); }

void TFSoftOptions::Update_CheckBox() {
    // The update box needs the internet box, and the check button needs the update box both
    // enabled and ticked, so clearing internet disables the button even when update stays ticked.
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Check_Version(QObject* receiver, std::function<void(bool newer)> done) {
    // The wrapper turns the raw answer into yes or no; an empty answer from a failed request gives
    // false.
    request_->Fetch(receiver, [done = std::move(done)](const std::string& answer) { done(Is_Newer_Version(answer)); });
}

void TFSoftOptions::Btn_Check_UpdateClick() {
    const int showing = showing_;
    // With this as the receiver, the callback is skipped once the dialog has been deleted, so the
    // captured this is used only while the dialog exists.
    Check_Version(this, [this, showing](bool newer) {
        if (showing != showing_) return;  // the window was closed and shown again meanwhile
        // A failed request and a not-newer answer both show the same "not newer" text.
        checkResult_ = newer ? CheckResult::Newer : CheckResult::NotNewer;
        Show_Check_Result();
    });
}

void TFSoftOptions::Show_Check_Result() {
    switch (checkResult_) {
    case CheckResult::None: LL_Check_Update->hide(); return;
    case CheckResult::Newer:
        // Rich text is used only for the link, whose address and caption Download_Link_Html
        // escapes; the other result is plain text, so the table text shows exactly as written.
        LL_Check_Update->setTextFormat(Qt::RichText);
        LL_Check_Update->setText(Q(Download_Link_Html(U(Vendor_Site()), state_.Text_Table[314])));
        break;
    case CheckResult::NotNewer:
        LL_Check_Update->setTextFormat(Qt::PlainText);
        LL_Check_Update->setText(Text(state_, 315));
        break;
    }
    LL_Check_Update->show();
}

// Opens the link with the system's default handler for that address.
void TFSoftOptions::LL_Check_UpdateLinkClick(const QString& link) { QDesktopServices::openUrl(QUrl(link)); }

void TFSoftOptions::Btn_OKClick() {
    // Commits the language that was last confirmed in this dialog, or the one taken at showing if
    // none was chosen.
    state_.Language = Language_In_Use;
    state_.Enable_Internet = CB_En_Con->isChecked();
    state_.Enable_Update = CB_Update->isChecked();
    state_.Enable_Jump_Field_Tables = CB_Soft_Set_Jump_Table->isChecked();
    state_.Double_Click_Auto_Size = CB_DoubleClick_Auto_Size->isChecked();
    // The main window saves the settings and sets its update timer on this result.
    accept();
}

bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Objects without a slot property read 0 and fall through to the default handling.
        const int slot = watched->property("slot").toInt();
        if (slot >= 1) {
            LangClick(slot);
            // Returning true consumes the click.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cs
