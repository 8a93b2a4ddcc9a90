/*
 * Drives the main window through its test hooks. It covers the folders and settings on first start
 * and on close, the layout of steps and buttons, opening remembered, new and chosen
 * configurations, focus and sizing of the picture buttons, the update timer, and the language
 * switch across every window. Each test builds the window on a new temporary program folder and a
 * SharedState. Calling Save_Settings before Start sets the remembered configuration, language or
 * internet flags that the window reads at startup. Modal dialogs are handled by a zero-delay timer
 * queued before the call that opens them, and message boxes are recorded by the scripted Dialogs.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/projects.h"
#include "app/settings.h"
#include "app/step_button.h"
#include "family/tfsetaccess.h"
#include "family/family_table_window.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "foundation/qt/dialogs.h"
#include "support/temp_dir.h"
#include <QLineEdit>
#include <QListWidget>

namespace cs {
namespace {

class MainWindow : public ::testing::Test {
protected:
    // Clearing the dialogs means Shown_Texts holds only the messages of the current test.
    void SetUp() override { Dialogs::Clear(); }
    std::unique_ptr<TFMontavoreFirmWare> Start() { return std::make_unique<TFMontavoreFirmWare>(state, dir.path()); }
    // The main window started with the configuration "Plant" open.
    std::unique_ptr<TFMontavoreFirmWare> Start_With_Configuration() {
        // The folder is created before starting, because a remembered name is opened only when its
        // folder exists under PROJECTS.
        std::filesystem::create_directories(dir / "PROJECTS" / "Plant");
        state.Set_Program_Folder(dir.path());
        state.Project_Name = "Plant";
        Save_Settings(state);
        return Start();
    }
    QString LabelText(TFMontavoreFirmWare& w, const char* name) { return w.Label(name)->text(); }

    test::TempDir dir;
    SharedState state;
};

TEST_F(MainWindow, FirstStartCreatesFoldersAndClosingWritesDefaults) {
    auto window = Start();
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(std::filesystem::is_directory(dir / folder)) << folder;
    EXPECT_FALSE(state.Is_Project_Open());
    EXPECT_EQ(LabelText(*window, "L_Name_Conf"), "None Configuration Opened ");
    EXPECT_EQ(LabelText(*window, "L_Name_Conf_L2"), "Use Step1 to open or create new configuration");
    EXPECT_FALSE(window->Timer_Update->isActive());
    EXPECT_EQ(state.Device_IP, "192.168.2.205");
    EXPECT_EQ(state.Language, "English");
    EXPECT_EQ(window->windowTitle(), "Korvalen - Configurator CS40518 - IEC61850 Server / EtherNet/IP ");
    // The settings file is not written at startup; it appears only when the window closes.
    EXPECT_FALSE(std::filesystem::exists(dir / "Montavor.xml"));
    window->show();
    window->close();
    const std::string written = test::Read_File(dir / "Montavor.xml");
    // rfind with position 0 is a prefix test: the written settings must start with an empty
    // project name.
    EXPECT_EQ(written.rfind("<Conf_Settings><lastproj><projectname></projectname>", 0), 0u) << written;
    EXPECT_NE(written.find("<ipaddress>192.168.2.205</ipaddress>"), std::string::npos);
    EXPECT_NE(written.find("<language>English</language>"), std::string::npos);
}

TEST_F(MainWindow, LayoutOfThisModel) {
    auto window = Start();
    EXPECT_EQ(window->size(), QSize(694, 440));
    const struct {
        const char* name;
        QPoint at;
        const char* caption;
    } visible[] = {
        {"Btn_New", {80, 112}, "New Configuration"},
        {"Btn_Open", {258, 112}, "Open Configuration"},
        {"Btn_Prm_Gen", {80, 156}, "Set Communication"},
        {"Btn_IEC61850_Access", {80, 200}, "IEC61850 Access"},
        {"Btn_TLS_List_Certificates", {80, 244}, "TLS Known Certificates"},
        {"Btn_CreateBin", {80, 288}, "Update Device UDP"},
    };
    for (const auto& b : visible) {
        QPushButton* button = window->Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_FALSE(button->isHidden()) << b.name;
        EXPECT_EQ(button->pos(), b.at) << b.name;
        EXPECT_EQ(button->size(), QSize(170, 36)) << b.name;
        EXPECT_EQ(button->text(), b.caption);
    }
    EXPECT_EQ(window->Button("Btn_Info")->geometry(), QRect(516, 8, 50, 50));
    EXPECT_EQ(window->Button("Btn_Opz")->toolTip(), "Options");
    EXPECT_EQ(window->Button("Btn_Close")->toolTip(), "Close Configurator");
    for (const char* hidden :
         {"Btn_Modbus_Set_Access", "Btn_BACnet_SetAccess", "Btn_KNX_Access", "Btn_SNMP_MIB", "Btn_PROFINET_XML"}) {
        ASSERT_NE(window->Button(hidden), nullptr) << hidden;
        EXPECT_TRUE(window->Button(hidden)->isHidden()) << hidden;
    }
    // There are nine step labels, 44 pixels apart from y 128; only the first five are visible. For
    // example, step 5 sits at 128 + 4 × 44 = 304.
    for (int step = 1; step <= 9; ++step) {
        QLabel* label = window->Label(("L_Step_" + std::to_string(step)).c_str());
        EXPECT_EQ(label->isHidden(), step > 5) << step;
        EXPECT_EQ(label->y(), 128 + 44 * (step - 1));
    }
    EXPECT_EQ(LabelText(*window, "L_Step_5"), "Step 5");
    EXPECT_EQ(window->Label("L_Korvalen")->pos(), QPoint(565, 304));
}

TEST_F(MainWindow, StepsNeedAnOpenConfiguration) {
    state.Set_Program_Folder(dir.path());
    // The remembered name has no folder, so it is not opened, but it is kept in the state.
    state.Project_Name = "Deleted";
    Save_Settings(state);
    auto window = Start();
    EXPECT_EQ(state.Project_Name, "Deleted") << "kept and written back at close";
    EXPECT_FALSE(state.Is_Project_Open());
    for (const char* step : {"Btn_Prm_Gen", "Btn_IEC61850_Access", "Btn_TLS_List_Certificates", "Btn_CreateBin"}) {
        Dialogs::Clear();
        window->Btn_Click(window->Button(step));
        EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"Error! Project not Valid"}) << step;
        // After each error no modal window may be left open, which shows that the step window was
        // never shown.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    window->Change_Language();
    EXPECT_EQ(LabelText(*window, "L_Name_Conf"), "None Configuration Opened ");
}

TEST_F(MainWindow, RememberedConfigurationIsOpenWhenItsFolderExists) {
    state.Set_Program_Folder(dir.path());
    state.Project_Name = "Plant";
    Save_Settings(state);
    std::filesystem::create_directories(dir / "PROJECTS" / "Plant");
    auto window = Start();
    EXPECT_EQ(state.Project_Path, dir / "PROJECTS" / "Plant");
    EXPECT_EQ(state.Files.ParGen, dir / "PROJECTS" / "Plant" / "ParGen.xml");
    EXPECT_EQ(LabelText(*window, "L_Name_Conf"), "Opened Configuration of the Converter : ");
    EXPECT_EQ(LabelText(*window, "L_Name_Conf_L2"), "Plant");
}

TEST_F(MainWindow, RememberedNameOutsidePROJECTSIsNotOpened) {
    std::filesystem::create_directories(dir / "outside");
    std::filesystem::create_directories(dir / "PROJECTS");
    test::Write_File(dir / "Montavor.xml",
                     "<Conf_Settings><lastproj><projectname>../outside</projectname></lastproj></Conf_Settings>");
    auto window = Start();
    EXPECT_FALSE(state.Is_Project_Open());
    EXPECT_EQ(LabelText(*window, "L_Name_Conf"), "None Configuration Opened ");
}

TEST_F(MainWindow, NamesAreShownAsTyped) {
    // New refuses "<" and ">", but a folder made by hand is listed by Open.
    const std::string name = "R&lt;D <i>x<b> & y";
    auto window = Start();
    std::filesystem::create_directories(dir / "PROJECTS" / name);
    TFOpenConf& dialog = window->Windows().Open_Conf();
    // The zero-delay timer fires inside the dialog's modal loop started by Open_Project; it
    // selects the first row and accepts.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.ListBox1->setCurrentRow(0);
        dialog.accept();
    });
    window->Open_Project();
    ASSERT_EQ(state.Project_Name, name);
    QLabel* label = window->Label("L_Name_Conf_L2");
    EXPECT_EQ(label->text().toStdString(), name);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(MainWindow, OpenWithNothingChosenKeepsTheOpenConfiguration) {
    auto window = Start_With_Configuration();
    ASSERT_TRUE(state.Is_Project_Open());
    TFOpenConf& dialog = window->Windows().Open_Conf();
    for (const bool emptyList : {false, true}) {
        // On the second pass the folder is moved away, so the list is empty. In both passes,
        // accepting with no row chosen must leave the open configuration as it was.
        if (emptyList) std::filesystem::rename(dir / "PROJECTS" / "Plant", dir / "Plant moved");
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.ListBox1->setCurrentRow(-1);  // nothing chosen
            dialog.accept();
        });
        window->Open_Project();
        EXPECT_EQ(state.Project_Path, dir / "PROJECTS" / "Plant") << emptyList;
        EXPECT_EQ(LabelText(*window, "L_Name_Conf_L2"), "Plant");
    }
}

TEST_F(MainWindow, ALongConfigurationNameStaysInsideItsFrameWithTheFullNameAsHint) {
    state.Set_Program_Folder(dir.path());
    const std::string name = "Substation_North_Feeder_Bay_17_Converter_Configuration_Revision_2026_final";
    state.Project_Name = name;
    Save_Settings(state);
    std::filesystem::create_directories(dir / "PROJECTS" / name);
    auto window = Start();
    QLabel* label = window->Label("L_Name_Conf_L2");
    const auto* frame = window->findChild<QFrame*>("Shape2");
    ASSERT_NE(frame, nullptr);
    // The long name is shortened with an ellipsis character and given in full as the tooltip. The
    // label keeps its right edge inside the frame, and the frame ends before the icon buttons.
    EXPECT_NE(label->text(), QString::fromStdString(name));
    EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), QString::fromStdString(name));
    EXPECT_LE(label->geometry().right(), frame->geometry().right());
    for (const char* icon : {"Btn_Info", "Btn_Opz", "Btn_Close"})
        EXPECT_LT(frame->geometry().right(), window->Button(icon)->x()) << icon;

    // A short name shows whole, without a hint.
    Open_Configuration(state, "Plant");
    std::filesystem::create_directories(dir / "PROJECTS" / "Plant");
    // Change_Language is what refreshes the name label here, after the configuration has been
    // switched to a short name.
    window->Change_Language();
    EXPECT_EQ(label->text(), "Plant");
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(MainWindow, KeyboardFocusIsVisibleOnThePictureButtons) {
    auto window = Start();
    window->show();
    QApplication::setActiveWindow(window.get());
    for (const char* name : {"Btn_New", "Btn_Info", "Btn_Opz", "Btn_Close"}) {
        auto* button = static_cast<StepButton*>(window->Button(name));
        // The focus is reset to Btn_Open on each round, so the unfocused image is grabbed before
        // tabbing to the button.
        window->Button("Btn_Open")->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = button->grab().toImage();
        // Tab through the window until the button has the focus, as a keyboard user does.
        for (int presses = 0; presses < 40 && !button->hasFocus(); ++presses) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The key press goes to whichever widget has the focus, as a real keyboard press
            // would.
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
        }
        ASSERT_TRUE(button->hasFocus()) << name;
        EXPECT_TRUE(button->Shows_Focus()) << name;
        EXPECT_NE(button->grab().toImage(), unfocused) << name << " looks the same with the focus";
    }
}

TEST_F(MainWindow, StepButtonsGrowToTheirCaptionsInEveryShippedLanguage) {
    state.Set_Program_Folder(dir.path());
    std::filesystem::create_directories(state.Language_Path);
    // The Italian language file is copied from the build's language data into the program's
    // language folder, so that language can be selected at startup.
    std::filesystem::copy_file(std::filesystem::path(CS_LANGUAGE_DATA) / "Italiano.lng",
                               state.Language_Path / "Italiano.lng");
    for (const char* language : {"English", "Italiano"}) {
        state.Language = language;
        Save_Settings(state);
        auto window = Start();
        ASSERT_EQ(state.Language, language);
        for (const char* name : {"Btn_New", "Btn_Open", "Btn_Prm_Gen", "Btn_IEC61850_Access",
                                 "Btn_TLS_List_Certificates", "Btn_CreateBin"}) {
            auto* button = static_cast<StepButton*>(window->Button(name));
            // Each button must be at least as wide as its caption needs, and never narrower than
            // its 170-pixel design width.
            EXPECT_GE(button->width(), button->Width_For_Text()) << language << ' ' << name;
            EXPECT_GE(button->width(), 170) << name;
        }
        // Widened buttons must not overlap: Open must start to the right of New's right edge.
        EXPECT_GT(window->Button("Btn_Open")->x(), window->Button("Btn_New")->geometry().right()) << language;
    }
}

TEST_F(MainWindow, NewConfigurationDialog) {
    auto window = Start();
    TFNew_Project& dialog = window->Windows().New_Project();
    EXPECT_EQ(dialog.windowTitle(), "Create New Configuration");
    EXPECT_EQ(dialog.size(), QSize(331, 162));
    dialog.show();
    dialog.FormShow();
    dialog.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error! Name Project is not valid");
    // After an error the dialog stays open, so the user can correct the name.
    EXPECT_TRUE(dialog.isVisible()) << "stays open after an error";
    dialog.E_New_Proj->setText("Plant");
    dialog.Btn_OKClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.Project_Path, dir / "PROJECTS" / "Plant");

    dialog.show();
    EXPECT_TRUE(dialog.E_New_Proj->text().isEmpty()) << "empty at every showing";
    // "PLANT" collides with the existing "Plant", so the check for an existing directory ignores
    // letter case. Pressing return acts like OK.
    dialog.E_New_Proj->setText("PLANT");
    emit dialog.E_New_Proj->returnPressed();
    EXPECT_EQ(Dialogs::Last_Text(), "Error! Name project is not valid because directory already exists");
    dialog.E_New_Proj->setText("a:b");
    dialog.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error! Name project is not valid");
    dialog.reject();
}

TEST_F(MainWindow, OpenDialogPreselectsTheOpenConfiguration) {
    auto window = Start();
    TFOpenConf& dialog = window->Windows().Open_Conf();
    dialog.FormShow();
    EXPECT_EQ(dialog.ListBox1->count(), 0);
    EXPECT_EQ(dialog.Name_Conf, "") << "an empty list gives an empty name";

    for (const char* name : {"Alpha", "Beta", "Gamma"}) std::filesystem::create_directory(dir / "PROJECTS" / name);
    // The open path is stored in another letter case, yet the preselection must still find "Beta".
    state.Project_Path = dir / "PROJECTS" / "BETA";  // stored in another letter case
    dialog.FormShow();
    EXPECT_EQ(dialog.ListBox1->count(), 3);
    EXPECT_EQ(dialog.Name_Conf, "Beta");
    EXPECT_EQ(dialog.ListBox1->currentItem()->text(), "Beta");

    state.Project_Path.clear();
    dialog.FormShow();
    EXPECT_EQ(dialog.Name_Conf, dialog.ListBox1->item(0)->text().toStdString()) << "first entry when none is open";
}

TEST_F(MainWindow, OptionsTimerFollowsBothInternetFlags) {
    state.Set_Program_Folder(dir.path());
    // Both flags must be set for the timer to run; its interval of 60000 ms is one minute.
    // Set_Update_Timer reads the flags again, and clearing either one stops the timer.
    state.Enable_Internet = state.Enable_Update = true;
    Save_Settings(state);
    auto window = Start();
    EXPECT_TRUE(window->Timer_Update->isActive());
    EXPECT_EQ(window->Timer_Update->interval(), 60000);
    state.Enable_Update = false;
    window->Set_Update_Timer();
    EXPECT_FALSE(window->Timer_Update->isActive());
}

TEST_F(MainWindow, EveryWindowExistsAndFollowsALanguageSwitch) {
    auto window = Start();
    // Create_All builds every window first, so the language switch reaches windows that have never
    // been shown.
    window->Windows().Create_All();
    state.Text_Table.Set(100, "Nuova configurazione");
    state.Text_Table.Set(1200, "Accesso Modbus");
    state.Text_Table.Set(4000, "Trap SNMP");
    window->Change_Language();
    EXPECT_EQ(window->Windows().New_Project().windowTitle(), "Nuova configurazione");
    EXPECT_EQ(window->Windows().Window("TFSetAccess").windowTitle(), "Accesso Modbus");
    EXPECT_EQ(window->Windows().Window("TFSNMP_Trap_Access").windowTitle(), "Trap SNMP");
}

TEST_F(MainWindow, HiddenFamilyButtonsShowTheirWindowsOnlyWithAConfiguration) {
    auto window = Start();
    QPushButton* knx = window->Button("Btn_KNX_Access");
    ASSERT_NE(knx, nullptr);
    EXPECT_TRUE(knx->isHidden());
    EXPECT_EQ(knx->text(), "KNX Access");
    window->Btn_Click(knx);
    EXPECT_EQ(Dialogs::Last_Text(), "Error! Project not Valid");
    Dialogs::Clear();
    window->Btn_Click(window->Button("Btn_Modbus_Set_Access"));
    // Even hidden family buttons check for an open configuration before showing their window.
    EXPECT_EQ(Dialogs::Last_Text(), "Error! Project not Valid") << "every step but New and Open needs a configuration";
}

// Each hidden button of the family, pressed with a configuration open, shows its window.
TEST_F(MainWindow, HiddenFamilyButtonsShowTheirWindows) {
    auto window = Start_With_Configuration();
    ASSERT_TRUE(state.Is_Project_Open());
    const struct {
        const char* button;
        const char* window;
    } buttons[] = {
        {"Btn_BACnet_SetAccess", "TFBACnetSlaveSetAccess"},
        {"Btn_CAN_Rec_Frame", "TFReceiveCAN"},
        {"Btn_CAN_Send_Frame", "TFTransmitCAN"},
        {"Btn_PDO_CANopen", "TFSet_PDO_Access"},
        {"Btn_SDO_Client_CANopen", "TFSet_SDO_Client_Access"},
        {"Btn_SDO_Server_CANopen", "TFSet_SDO_Server_Access"},
        {"Btn_DNet_Net", "TFDNet"},
        {"Btn_DNet_Offset", "TFDefOffset"},
        {"Btn_KNX_Access", "TFKNXAccess"},
        {"Btn_MQTT_Set_Topic", "TFMQTT_Set_Topic"},
        {"Btn_SNMP_Manager_Access", "TFSNMPManagerAccess"},
        {"Btn_SNMP_Trap", "TFSNMP_Trap_Access"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        QPushButton* button = window->Button(b.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isHidden());
        QString shown;
        // The timer is queued before the click, so it fires inside the modal loop of whichever
        // window the click opens. It records that window's name and closes it. If no modal window
        // opens, the recorded name stays empty and the check below fails.
        QTimer::singleShot(0, window.get(), [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                modal->close();
            }
        });
        window->Btn_Click(button);
        EXPECT_EQ(shown, b.window);
    }
    // No error message may appear for any of the buttons when a configuration is open.
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << Dialogs::Shown_Texts().join('\n').toStdString();
}

}  // namespace
}  // namespace cs
