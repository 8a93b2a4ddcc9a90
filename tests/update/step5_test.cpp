// Step 5 from the main window: banks compiled, update window shown with the remembered choices, the
// update made to 127.0.0.1 with a stand-in updater, and the address kept in the settings file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "app/main_window.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "image/banks.h"
#include "stand_in_updater.h"
#include "update/icmp_echo_client.h"
#include "update/tfboot.h"
#include "update/update_texts.h"

namespace cs {
namespace {

using test::Read_File;
using test::TempDir;

// Drives the whole path from the main window: Update_Device compiles the banks and shows the
// update window, and the callback queued beforehand acts inside that window while it is up.
TEST(Step5, UpdateDeviceFromTheMainWindow) {
    Dialogs::Clear();
    TempDir prog;
    SharedState state;
    auto window = std::make_unique<TFMontavoreFirmWare>(state, prog.path());
    state.Project_Name = "Plant";
    state.Project_Path = state.Projects_Path / "Plant";
    std::filesystem::create_directories(state.Project_Path);
    window->Set_Files();
    // The remembered option index 2 must be what the window offers when it opens.
    state.Update_Option_Index = 2;
    test::Install_Recording_Updater(prog.path());

    TFBoot& boot = window->Windows().Boot();
    // Uses the real echo client, so the result depends on whether this machine permits ICMP echo;
    // see the skip below.
    boot.Set_Echo_Facility(std::make_unique<IcmpEchoClient>(Literal_Resolver()));
    QStringList shownFields;
    int shownOption = -1;
    // singleShot with 0 queues the lambda for the event loop, which turns while the update window
    // is showing; it records what was shown, types the loopback address, clicks Update and then
    // closes the window.
    QTimer::singleShot(0, &boot, [&] {
        shownFields = {boot.E_IP1->text(), boot.E_IP2->text(), boot.E_IP3->text(), boot.E_IP4->text()};
        shownOption = boot.CB_Update_Options->currentIndex();
        // Never the device's default address: the update goes to this machine.
        boot.E_IP1->setText("127");
        boot.E_IP2->setText("0");
        boot.E_IP3->setText("0");
        boot.E_IP4->setText("1");
        boot.Btn_UpdateClick();
        boot.reject();
    });
    // The project has no saved files, so Update_Device first asks whether to send the defaults;
    // the queued Yes lets it go on.
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);  // send the defaults of a project never saved
    window->Update_Device();

    // No device address was remembered yet, so the fields showed the default one.
    EXPECT_EQ(shownFields, (QStringList{"192", "168", "2", "205"}));
    EXPECT_EQ(shownOption, 2);
    EXPECT_EQ(boot.Form_Type, TFBoot::FormType::Ethernet);
    EXPECT_TRUE(std::filesystem::exists(Bank1_File(state.Project_Path)));
    EXPECT_TRUE(std::filesystem::exists(Bank2_File(state.Project_Path)));
    const QString question = Text(state, 1060);
    // Where ICMP echo is forbidden, the second message is the not-permitted text and the remaining
    // checks cannot hold, so the test is skipped.
    if (Dialogs::Shown_Texts() == QStringList{question, Text(state, kTextEchoNotPermitted)})
        GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_EQ(Dialogs::Shown_Texts(), (QStringList{question, "The update program has ended"}));
    // The updater found exactly the script that was written.
    EXPECT_EQ(Read_File(prog / "script_found.xml"), Read_File(prog / "Ethernet_Update.xml"));
    EXPECT_NE(Read_File(prog / "Ethernet_Update.xml").find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"),
              std::string::npos);
    EXPECT_EQ(state.Device_IP, "127.0.0.1");

    // Closing the main window saves the settings, which must then hold the address used for the
    // update.
    window->show();
    window->close();
    EXPECT_NE(Read_File(prog / "Montavor.xml").find("<ipaddress>127.0.0.1</ipaddress>"), std::string::npos);
}

// A project the update window may not be offered for: nothing is compiled and the window stays closed.
class Step5Refusal : public ::testing::Test {
protected:
    // Each refusal starts from a project folder with no saved files; the connection counts every
    // finishing of the update window, and the queued reject closes it at once should it open, so
    // bootShown tells whether it was shown.
    void SetUp() override {
        Dialogs::Clear();
        window = std::make_unique<TFMontavoreFirmWare>(state, prog.path());
        state.Project_Name = "Plant";
        state.Project_Path = state.Projects_Path / "Plant";
        std::filesystem::create_directories(state.Project_Path);
        window->Set_Files();
        // Any showing of the update window is noted and closed at once.
        TFBoot& boot = window->Windows().Boot();
        boot.Set_Echo_Facility(std::make_unique<IcmpEchoClient>(Literal_Resolver()));
        QObject::connect(&boot, &QDialog::finished, [this] { ++bootShown; });
        QTimer::singleShot(0, &boot, [&boot] { boot.reject(); });
    }
    void TearDown() override { Dialogs::Clear(); }
    // The first bank file exists only once compiling has run.
    bool Banks_Written() const { return std::filesystem::exists(state.Project_Path / "bin" / "bank1.bin"); }

    TempDir prog;
    SharedState state;
    std::unique_ptr<TFMontavoreFirmWare> window;
    int bootShown = 0;
};

TEST_F(Step5Refusal, DefaultsOfAProjectNeverSavedAreSentOnlyWhenTheUserSaysSo) {
    // Answering No to the defaults question must stop before anything is compiled.
    Dialogs::Set_Next_Answer(Dialogs::Answer::No);
    window->Update_Device();
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{Text(state, 1060)});
    EXPECT_FALSE(Banks_Written());
    EXPECT_EQ(bootShown, 0);
}

TEST_F(Step5Refusal, HandEditedValueThatFailsTheChecksIsRefusedWithItsMessage) {
    // The server name holds U+0100, which the checks refuse; the message names the character and
    // the field.
    test::Write_File(state.Files.ParGen,
                     "<Par_Gen><NTP_Poll_Time>60</NTP_Poll_Time>"
                     "<IEC61850_Server_Name_Of_Server>gate\u0100way</IEC61850_Server_Name_Of_Server>"
                     "</Par_Gen>");
    window->Update_Device();
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"The device cannot store the character U+0100 of the field "
                                                  "IEC61850_Server_Name_Of_Server"});
    EXPECT_FALSE(Banks_Written());
    EXPECT_EQ(bootShown, 0);
}

TEST_F(Step5Refusal, ProjectFolderTheScriptCannotNameIsRefusedBeforeAnythingIsWritten) {
    // A tab in the project folder name cannot be named in the script; the message shows it escaped
    // as \x09.
    state.Project_Path = state.Projects_Path / "tab\there";
    std::filesystem::create_directories(state.Project_Path);
    window->Set_Files();
    test::Write_File(state.Files.ParGen, "<Par_Gen><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>");
    window->Update_Device();
    ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
    EXPECT_TRUE(Dialogs::Last_Text().contains("tab\\x09here")) << Dialogs::Last_Text().toStdString();
    EXPECT_FALSE(Banks_Written());
    EXPECT_EQ(bootShown, 0);
}

TEST_F(Step5Refusal, VariableRowBeyondTheTableIsRefused) {
    test::Write_File(state.Files.ParGen, "<Par_Gen><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>");
    std::string rows;
    // 51 rows, one more than the 50 the table holds.
    for (int i = 1; i <= 51; ++i)
        rows += "<row Enable=\"N\" Name=\"V" + std::to_string(i) + "\" Position=\"" + std::to_string(i) + "\"/>";
    test::Write_File(state.Files.IEC61850_Variables, "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    window->Update_Device();
    EXPECT_EQ(Dialogs::Shown_Texts(),
              QStringList{"Too many rows in IEC61850_Variables.xml: the table holds at most 50 rows"});
    EXPECT_FALSE(Banks_Written());
}

}  // namespace
}  // namespace cs
