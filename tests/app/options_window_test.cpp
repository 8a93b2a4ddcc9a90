/*
 * Tests the software options dialog: paging the language files in slots of six, flag pictures, the
 * yes/no question before a language change, how the internet option enables the update controls,
 * and how each showing reloads from the shared state while only OK writes back to it. A second
 * fixture builds the main window with the shipped Italian files and opens the options through its
 * button. There a queued callback drives the modal dialog and closes it, and the tests check which
 * windows change their texts and what the settings file and update timer hold after OK or Cancel.
 * Language files are written before FormShow, which reads the language folder each time it runs.
 */
#include "app/tfsoftoptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "foundation/lang_file.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/window_style.h"
#include "options_test_support.h"
#include "support/window_test.h"

namespace cs {
namespace {

using test::Read_File;
using test::Write_File;

// Fixture over a temporary program folder; every test here starts with an empty language folder.
class OptionsWindow : public test::WindowTest {
protected:
    // The language folder is created here so that tests can write .lng files into it before
    // building a dialog.
    OptionsWindow() : WindowTest(test::TestFolder::Program) { std::filesystem::create_directory(state.Language_Path); }
    // Writes `name`.lng into the language folder; the default content is a single text line ending
    // in CR LF.
    void Add_Language(const std::string& name, const std::string& content = "STR 0 = x\r\n") {
        Write_File(state.Language_Path / (name + ".lng"), content);
    }
    // Gives the 1-based numbers of the visible name labels on the current page, so a page holding
    // one language gives {1}.
    static std::vector<int> Shown_Slots(const TFSoftOptions& options) {
        std::vector<int> shown;
        for (int k = 0; k < kLanguagesPerPage; ++k)
            if (!options.L_L[k]->isHidden()) shown.push_back(k + 1);
        return shown;
    }
    // The slot (1..6) of page 1 that shows `name`; 0 when none does.
    static int Slot_Of(const TFSoftOptions& options, const QString& name) {
        // Only visible labels count, because hidden slots may still hold names from an earlier
        // page.
        for (int k = 0; k < kLanguagesPerPage; ++k)
            if (!options.L_L[k]->isHidden() && options.L_L[k]->text() == name) return k + 1;
        return 0;
    }
};

// With the shipped Italian texts loaded, every captioned button and check box in the options and
// new-project windows must be at least as wide as Width_For_Text reports, and wider than its
// caption measured without '&', so no translated caption is clipped.
TEST_F(OptionsWindow, ButtonsAndCheckBoxesShowTheirWholeTextInItalian) {
    std::filesystem::copy_file(test::kShippedLanguages / "Italiano.lng", state.Language_Path / "Italiano.lng");
    state.Language = "Italiano";
    Load_Language(state);
    TFSoftOptions options(state);
    TFNew_Project newProject(state);
    for (QWidget* window : {static_cast<QWidget*>(&options), static_cast<QWidget*>(&newProject)})
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // A button with no caption has nothing to clip and is skipped.
            if (button->text().isEmpty()) continue;
            EXPECT_GE(button->width(), Width_For_Text(button)) << button->text().toStdString();
            // The '&' only marks a shortcut and is not drawn, so it is removed before the caption
            // is measured.
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text().remove('&')))
                << button->text().toStdString();
        }
}

// Seven files at six per page: page 1 shows A to F in slots 1 to 6, and page 2 shows only G in
// slot 1. Prev is hidden on the first page and Next on the last.
TEST_F(OptionsWindow, SevenLanguageFilesGiveTwoPages) {
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) Add_Language(name);
    TFSoftOptions options(state);
    options.FormShow();

    EXPECT_EQ(Shown_Slots(options), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(options.Btn_Prev->isHidden());
    EXPECT_FALSE(options.Btn_Next->isHidden());
    EXPECT_EQ(options.L_Page_Lang->text(), "Page 1 / 2");
    // L_L[3] is slot 4, which holds the fourth name in sorted order.
    EXPECT_EQ(options.L_L[3]->text(), "D");

    // Both arrows go through Btn_NextClick, which tells the direction from the button passed as
    // sender.
    options.Btn_NextClick(options.Btn_Next);
    EXPECT_EQ(options.Show_Page, 2);
    EXPECT_EQ(Shown_Slots(options), std::vector<int>{1});
    EXPECT_EQ(options.L_L[0]->text(), "G");
    EXPECT_FALSE(options.Btn_Prev->isHidden());
    EXPECT_TRUE(options.Btn_Next->isHidden());
    EXPECT_EQ(options.L_Page_Lang->text(), "Page 2 / 2");

    // Pressing Next on the last page, or Prev on the first, leaves Show_Page where it was.
    options.Btn_NextClick(options.Btn_Next);  // no third page
    EXPECT_EQ(options.Show_Page, 2);
    options.Btn_NextClick(options.Btn_Prev);
    options.Btn_NextClick(options.Btn_Prev);  // no page 0
    EXPECT_EQ(options.Show_Page, 1);
    EXPECT_EQ(options.L_Page_Lang->text(), "Page 1 / 2");
}

// With no files the page count is 0, yet the label still reads page 1. All names, flags and arrows
// are hidden, and the selected language stays the built-in English.
TEST_F(OptionsWindow, NoLanguageFilesGivePageOneOfZero) {
    TFSoftOptions options(state);
    options.FormShow();
    EXPECT_TRUE(Shown_Slots(options).empty());
    for (QLabel* flag : options.I_L) EXPECT_TRUE(flag->isHidden());
    EXPECT_TRUE(options.Btn_Prev->isHidden());
    EXPECT_TRUE(options.Btn_Next->isHidden());
    EXPECT_EQ(options.L_Page_Lang->text(), "Page 1 / 0");
    EXPECT_EQ(options.L_Sel_Lang->text(), "Selected Language : English");
}

// Only regular, writable files ending in exactly ".lng" are listed, sorted without regard to case
// ("Alpha" before "beta"). A read-only file, a folder named like a language file, an upper-case
// extension, another extension and a symbolic link are all left out.
TEST_F(OptionsWindow, ListsWritableLanguageFilesSortedWithoutRegardToCase) {
    for (const char* name : {"gamma", "Alpha", "beta", "ReadOnly", "delta"}) Add_Language(name);
    // Read-only by its own permission bits, which also holds when the tests run as root.
    std::filesystem::permissions(state.Language_Path / "ReadOnly.lng", std::filesystem::perms::owner_read |
                                                                           std::filesystem::perms::group_read |
                                                                           std::filesystem::perms::others_read);
    // A folder with the .lng extension is not a file and must not be listed.
    std::filesystem::create_directory(state.Language_Path / "Folder.lng");
    Write_File(state.Language_Path / "Upper.LNG", "STR 0 = x\r\n");  // would never load as "Upper.lng"
    Write_File(state.Language_Path / "notes.txt", "");
    // A link is left out even though its target, Alpha.lng, is listed.
    std::filesystem::create_symlink(state.Language_Path / "Alpha.lng", state.Language_Path / "Link.lng");

    EXPECT_EQ(List_Language_Files(state.Language_Path),
              (std::vector<std::string>{"Alpha.lng", "beta.lng", "delta.lng", "gamma.lng"}));
    // A folder that does not exist gives an empty list and throws nothing.
    EXPECT_TRUE(List_Language_Files(dir / "missing").empty());
}

// The page count rounds up at six per page: 6 files give 1 page, 7 give 2 (six and one), 12 give 2
// and 13 give 3.
TEST_F(OptionsWindow, PageCount) {
    const struct {
        size_t files;
        int pages;
    } cases[] = {{0, 0}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (const auto& c : cases) EXPECT_EQ(Lang_Page_Count(c.files), c.pages) << c.files;
}

// Each language's own .bmp or .png beside its .lng is shown as its flag. A .bmp that does not
// decode counts as no picture; that language gets DefaultFlag.bmp if it exists, and otherwise its
// flag is hidden while its name stays.
TEST_F(OptionsWindow, FlagIsTheLanguagesPictureOrTheDefaultFlag) {
    Add_Language("Bitmap");
    Add_Language("Portable");
    Add_Language("Plain");
    test::Write_Flag(state.Language_Path / "Bitmap.bmp", {Qt::red});
    test::Write_Flag(state.Language_Path / "Portable.png", {Qt::green});
    Write_File(state.Language_Path / "Plain.bmp", "not a picture");
    TFSoftOptions options(state);
    options.FormShow();
    // Samples the centre pixel (24, 24) of the flag in the slot showing `name`; a hidden flag
    // gives an invalid QColor.
    const auto colour = [&](const char* name) {
        const QLabel* flag = options.I_L[Slot_Of(options, name) - 1];
        return flag->isHidden() ? QColor() : flag->pixmap().toImage().pixelColor(24, 24);
    };
    EXPECT_EQ(colour("Bitmap"), QColor(Qt::red));
    EXPECT_EQ(colour("Portable"), QColor(Qt::green));
    EXPECT_FALSE(QColor(colour("Plain")).isValid()) << "no picture and no DefaultFlag.bmp: hidden";
    EXPECT_FALSE(options.L_L[Slot_Of(options, "Plain") - 1]->isHidden()) << "the name stays";

    // Once DefaultFlag.bmp exists, showing again gives Plain the blue default, and Bitmap keeps
    // its own red picture.
    test::Write_Flag(state.Language_Path / "DefaultFlag.bmp", {Qt::blue});
    options.FormShow();
    EXPECT_EQ(colour("Plain"), QColor(Qt::blue));
    EXPECT_EQ(colour("Bitmap"), QColor(Qt::red));
}

// The file gives text 300, the window title, a new word. Answering No must leave the language in
// use, the shared state, the text table and the title as they were. Set_Next_Answer fixes the
// reply to the next question, so no dialog blocks.
TEST_F(OptionsWindow, AnsweringNoChangesNothing) {
    Add_Language("Test", "STR 300 = Opzioni\r\n");
    TFSoftOptions options(state);
    options.FormShow();
    Dialogs::Set_Next_Answer(Dialogs::Answer::No);
    options.LangClick(Slot_Of(options, "Test"));
    // The question names both the current and the chosen language.
    EXPECT_EQ(Dialogs::Last_Text(), "Do you want to change the Language from English to Test?");
    EXPECT_EQ(options.Language_In_Use, "English");
    EXPECT_EQ(state.Language, "English");
    EXPECT_EQ(state.Text_Table[300], "Software Options");
    EXPECT_EQ(options.windowTitle(), "Software Options");
    EXPECT_EQ(options.L_Sel_Lang->text(), "Selected Language : English");
}

// After Yes, the change callback runs once, and the dialog's texts come from the chosen file. The
// shared setting keeps English until OK.
TEST_F(OptionsWindow, AnsweringYesSwitchesTheTextsButNotTheSetting) {
    Add_Language("Test", "STR 300 = Opzioni\r\nSTR 304 = Lingua: \xC2\xB6\r\n");
    TFSoftOptions options(state);
    int changes = 0;
    // Set_Change_Language installs what the dialog calls after a confirmed change; this one counts
    // the calls and reloads the dialog's own texts through Set_Lang.
    options.Set_Change_Language([&] {
        ++changes;
        options.Set_Lang();
    });
    options.FormShow();
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    options.LangClick(Slot_Of(options, "Test"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(options.Language_In_Use, "Test");
    EXPECT_EQ(state.Language, "English") << "committed only by OK";
    EXPECT_EQ(options.windowTitle(), "Opzioni");
    EXPECT_EQ(options.L_Sel_Lang->text(), "Lingua: Test");

    // Btn_OKClick copies the language in use into state.Language and accepts the dialog.
    options.Btn_OKClick();
    EXPECT_EQ(state.Language, "Test");
    EXPECT_EQ(options.result(), QDialog::Accepted);
}

// CB_Update is enabled only while CB_En_Con is checked, and Btn_Check_Update only while both are.
// For example, internet on with update off enables the box but not the button, and internet off
// disables both whatever the update box holds.
TEST_F(OptionsWindow, UpdateCheckBoxFollowsTheInternetOption) {
    TFSoftOptions options(state);
    options.FormShow();
    const struct {
        bool internet, update, updateEnabled, buttonEnabled;
    } cases[] = {{false, false, false, false},
                 {false, true, false, false},
                 {true, false, true, false},
                 {true, true, true, true}};
    // All rows toggle the boxes on one dialog that is already shown, so the enabling must follow
    // each toggle and not only FormShow.
    for (const auto& c : cases) {
        options.CB_En_Con->setChecked(c.internet);
        options.CB_Update->setChecked(c.update);
        EXPECT_EQ(options.CB_Update->isEnabled(), c.updateEnabled) << c.internet << c.update;
        EXPECT_EQ(options.Btn_Check_Update->isEnabled(), c.buttonEnabled) << c.internet << c.update;
    }
}

// FormShow copies the flags from the shared state into the boxes, hides LL_Check_Update and
// returns to the Language page. OK copies the boxes back into the shared state.
TEST_F(OptionsWindow, ShowingReloadsFromTheSharedStateAndOkCommitsTheFlags) {
    state.Enable_Internet = false;
    state.Enable_Update = true;
    state.Enable_Jump_Field_Tables = true;
    TFSoftOptions options(state);
    options.FormShow();
    EXPECT_EQ(options.PC_Options->currentWidget(), options.TS_Language);
    EXPECT_TRUE(options.LL_Check_Update->isHidden());
    EXPECT_FALSE(options.CB_En_Con->isChecked());
    EXPECT_TRUE(options.CB_Update->isChecked());
    // Internet off disables the update box but keeps its check mark.
    EXPECT_FALSE(options.CB_Update->isEnabled());
    EXPECT_TRUE(options.CB_Soft_Set_Jump_Table->isChecked());
    EXPECT_FALSE(options.CB_DoubleClick_Auto_Size->isChecked());

    // Changes of a cancelled showing are gone the next time.
    options.CB_DoubleClick_Auto_Size->setChecked(true);
    // A box and page changed without OK are dropped by the next FormShow, which reloads from the
    // unchanged shared state.
    options.PC_Options->setCurrentWidget(options.TS_Soft_Settings);
    options.FormShow();
    EXPECT_FALSE(options.CB_DoubleClick_Auto_Size->isChecked());
    EXPECT_EQ(options.PC_Options->currentWidget(), options.TS_Language);

    options.CB_Soft_Set_Jump_Table->setChecked(false);
    options.CB_DoubleClick_Auto_Size->setChecked(true);
    options.Btn_OKClick();
    EXPECT_FALSE(state.Enable_Internet);
    EXPECT_TRUE(state.Enable_Update) << "taken from the box even while it is disabled";
    EXPECT_FALSE(state.Enable_Jump_Field_Tables);
    EXPECT_TRUE(state.Double_Click_Auto_Size);
}

// Construction alone sets the fixed size, the titles and the layout. Slot 5's flag is at (254,
// 94), 48 by 48, and its name sits 8 px past the flag's right edge (254 + 48 + 8 = 310) and 16 px
// lower (94 + 16 = 110).
TEST_F(OptionsWindow, CaptionsOfThePages) {
    TFSoftOptions options(state);
    EXPECT_EQ(options.size(), QSize(509, 373));
    EXPECT_EQ(options.windowTitle(), "Software Options");
    EXPECT_EQ(options.PC_Options->tabText(0), "Language");
    EXPECT_EQ(options.PC_Options->tabText(1), "Connection Options");
    EXPECT_EQ(options.PC_Options->tabText(2), "Software Settings");
    EXPECT_TRUE(options.PC_Options->isTabVisible(1));
    EXPECT_EQ(options.CB_Update->text(), "Check Software Update at Start of Program");
    EXPECT_EQ(options.Btn_Check_Update->text(), "Check Available Update");
    EXPECT_EQ(options.CB_DoubleClick_Auto_Size->text(), "Enable Auto Size of Table Columns by Double Click");
    EXPECT_EQ(options.I_L[4]->geometry(), QRect(254, 94, 48, 48));
    EXPECT_EQ(options.L_L[4]->pos(), QPoint(310, 110));
}

// --- With the main window: every window switches, OK and Cancel decide what is kept. ----------------

class OptionsFromMainWindow : public OptionsWindow {
protected:
    // The Italian file and its flag are copied before the main window is built, so its options
    // dialog lists Italiano. The main window gets the shared state and the temporary folder.
    void SetUp() override {
        OptionsWindow::SetUp();
        std::filesystem::copy_file(test::kShippedLanguages / "Italiano.lng", state.Language_Path / "Italiano.lng");
        std::filesystem::copy_file(test::kShippedLanguages / "Italiano.bmp", state.Language_Path / "Italiano.bmp");
        window = std::make_unique<TFMontavoreFirmWare>(state, dir.path());
    }
    // Presses the options button; `inside` runs while the options window is open and closes it.
    void Press_Options(const std::function<void(TFSoftOptions&)>& inside) {
        // Clicking the button runs the options dialog modally and blocks in its event loop. The
        // zero-delay single shot runs `inside` within that loop, and `inside` must close the
        // dialog for Btn_Click to return. Giving window.get() as context drops the call if the
        // window is gone.
        QTimer::singleShot(0, window.get(), [this, inside] { inside(window->Windows().Soft_Options()); });
        window->Btn_Click(window->Button("Btn_Opz"));
    }
    // Answers Yes in advance, then clicks the slot that shows Italiano.
    void Choose_Italian(TFSoftOptions& options) {
        Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
        options.LangClick(Slot_Of(options, "Italiano"));
    }
    // The settings file lies in the program folder.
    std::filesystem::path Settings() const { return dir / "Montavor.xml"; }

    std::unique_ptr<TFMontavoreFirmWare> window;
};

// Yes switches the texts of the main window and its other windows at once. Cancel keeps English in
// the shared state and writes no settings file, and closing the main window later saves English
// while the Italian texts remain.
TEST_F(OptionsFromMainWindow, YesSwitchesEveryWindowAndCancelKeepsTheOldSetting) {
    TFNew_Project& newProject = window->Windows().New_Project();
    TFOpenConf& openConf = window->Windows().Open_Conf();
    TextTable italian;
    italian.Load_Default_Texts();
    // Italian texts are read over the defaults for comparison. The ASSERT_NE makes sure text 0
    // really differs from English, or the later checks would prove nothing.
    ASSERT_TRUE(Read_Lang_File(italian, state.Language_Path / "Italiano.lng"));
    ASSERT_NE(italian[0], "Begin");

    Press_Options([&](TFSoftOptions& options) {
        Choose_Italian(options);
        EXPECT_EQ(options.windowTitle(), Q(italian[300]));
        options.Btn_Cancel->click();
    });
    // These checks run after Press_Options returns, that is, after the dialog has closed.
    EXPECT_EQ(window->Label("L_Begin")->text(), Q(italian[0]));
    EXPECT_EQ(window->Button("Btn_New")->text(), Q(italian[15]));
    EXPECT_EQ(newProject.windowTitle(), Q(italian[100]));
    EXPECT_EQ(openConf.windowTitle(), Q(italian[200]));
    EXPECT_EQ(state.Language, "English");
    EXPECT_FALSE(std::filesystem::exists(Settings())) << "Cancel saves nothing";

    window->close();
    EXPECT_NE(Read_File(Settings()).find("<language>English</language>"), std::string::npos);
    EXPECT_EQ(window->Label("L_Begin")->text(), Q(italian[0])) << "the texts stay for this run";
}

// OK commits Italiano and writes the settings file at once, with the project name taken from the
// shared state.
TEST_F(OptionsFromMainWindow, OkCommitsTheLanguageAndRewritesTheSettingsAtOnce) {
    state.Project_Name = "Alpha";
    Press_Options([&](TFSoftOptions& options) {
        Choose_Italian(options);
        options.Btn_OK->click();
    });
    EXPECT_EQ(state.Language, "Italiano");
    const std::string settings = Read_File(Settings());
    EXPECT_NE(settings.find("<language>Italiano</language>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<projectname>Alpha</projectname>"), std::string::npos) << settings;
}

// OK with both internet options checked starts Timer_Update at 60000 ms and saves both flags. A
// cancelled change leaves the timer and the file exactly as they were, and OK with only the
// internet option stops the timer.
TEST_F(OptionsFromMainWindow, BothInternetOptionsStartTheTimerAndCancelChangesNothing) {
    state.Project_Name = "Alpha";
    ASSERT_FALSE(window->Timer_Update->isActive());
    Press_Options([](TFSoftOptions& options) {
        options.CB_En_Con->setChecked(true);
        options.CB_Update->setChecked(true);
        options.Btn_OKClick();
    });
    EXPECT_TRUE(window->Timer_Update->isActive());
    EXPECT_EQ(window->Timer_Update->interval(), 60000);
    const std::string settings = Read_File(Settings());
    for (const char* part : {"<projectname>Alpha</projectname>", "<enable_internet>1</enable_internet>",
                             "<enable_update>1</enable_update>"})
        EXPECT_NE(settings.find(part), std::string::npos) << part << " in " << settings;

    // Cancel: neither the timer nor the file change.
    Press_Options([](TFSoftOptions& options) {
        options.CB_En_Con->setChecked(false);
        // reject() closes the dialog the way Cancel does.
        options.reject();
    });
    EXPECT_TRUE(window->Timer_Update->isActive());
    EXPECT_EQ(Read_File(Settings()), settings);

    // Only one of the two options: the timer stops.
    Press_Options([](TFSoftOptions& options) {
        // This showing reloads both boxes as checked from the state, so unchecking only the update
        // box leaves the internet option on.
        options.CB_Update->setChecked(false);
        options.Btn_OKClick();
    });
    EXPECT_FALSE(window->Timer_Update->isActive());
    EXPECT_NE(Read_File(Settings()).find("<enable_update>0</enable_update>"), std::string::npos);
}

}  // namespace
}  // namespace cs
