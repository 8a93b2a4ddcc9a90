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

TEST(Step5, UpdateDeviceFromTheMainWindow) {
    Dialogs::clear();
    TempDir prog;
    SharedState state;
    auto window = std::make_unique<TFMontavoreFirmWare>(state, prog.path());
    state.Project_Name = "Plant";
    state.Project_Path = state.Projects_Path / "Plant";
    std::filesystem::create_directories(state.Project_Path);
    window->Set_Files();
    state.Update_Option_Index = 2;
    test::Install_Recording_Updater(prog.path());

    TFBoot& boot = window->Windows().Boot();
    boot.Set_Echo_Facility(std::make_unique<IcmpEchoClient>(Literal_Resolver()));
    QStringList shownFields;
    int shownOption = -1;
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
    window->Update_Device();

    EXPECT_EQ(shownFields, (QStringList{"192", "168", "2", "205"}));
    EXPECT_EQ(shownOption, 2);
    EXPECT_EQ(boot.Form_Type, 1);
    EXPECT_TRUE(std::filesystem::exists(Bank1_File(state.Project_Path)));
    EXPECT_TRUE(std::filesystem::exists(Bank2_File(state.Project_Path)));
    if (Dialogs::shownTexts() == QStringList{Text(state, kTextEchoNotPermitted)})
        GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_TRUE(Dialogs::shownTexts().isEmpty()) << Dialogs::lastText().toStdString();
    EXPECT_EQ(Read_File(prog / "script_found.xml"), Read_File(prog / "Ethernet_Update.xml"));
    EXPECT_NE(Read_File(prog / "Ethernet_Update.xml").find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"),
              std::string::npos);
    EXPECT_EQ(state.Device_IP, "127.0.0.1");

    window->show();
    window->close();
    EXPECT_NE(Read_File(prog / "Montavor.xml").find("<ipaddress>127.0.0.1</ipaddress>"), std::string::npos);
}

}  // namespace
}  // namespace cs
