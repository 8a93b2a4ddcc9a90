// The update window on the offscreen platform. The echo facility is a fake unless a test says otherwise,
// and every update is made to 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "fake_echo.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/xml_file.h"
#include "stand_in_updater.h"
#include "support/window_test.h"
#include "update/icmp_echo_client.h"
#include "update/tfboot.h"
#include "update/update_texts.h"

namespace cs {
namespace {

using test::FakeClock;
using test::FakeEcho;
using test::Read_File;
using test::TempDir;

// Fixture around a TFBoot built on the shared state for the project Plant; List_Ports is replaced
// by a lambda over the ports member, so a test changes the serial port list just by assigning
// ports.
class TFBootTest : public test::WindowTest {
protected:
    // The program test folder is the base fixture's dir, where the script is written and where the
    // updater is installed.
    TFBootTest() : WindowTest(test::TestFolder::Program) {
        state.Project_Name = "Plant";
        state.Project_Path = state.Projects_Path / "Plant";
        boot = std::make_unique<TFBoot>(state);
        boot->List_Ports = [this] { return ports; };
    }

    // Shows the Ethernet layout with the loopback address in the fields and a scripted echo facility.
    FakeEcho& Show_For_Update(std::vector<test::EchoStep> steps) {
        // Set before show, because showing copies a valid remembered address into the four fields.
        state.Device_IP = "127.0.0.1";
        // The window takes ownership of the fake; the returned reference stays valid while boot
        // lives and lets a test read the hosts that were asked for.
        auto echo = std::make_unique<FakeEcho>(clock, std::move(steps));
        FakeEcho& fake = *echo;
        boot->Set_Echo_Facility(std::move(echo));
        // The ping clock refers to the same FakeClock the echo uses, so both see one time.
        boot->Set_Ping_Clock(std::make_unique<test::ClockRef>(clock));
        boot->Form_Type = TFBoot::FormType::Ethernet;
        boot->show();
        return fake;
    }

    // Keys typed where the window's focus is, one at a time.
    void Type(const QString& keys) {
        for (const QChar key : keys) {
            // The target is looked up for every key because a dot moves the focus to the next
            // field.
            QWidget* target = boot->focusWidget();
            ASSERT_NE(target, nullptr);
            // Callers pass only digits and dots: a digit d maps to Qt::Key_0 + d and the dot to
            // Qt::Key_Period.
            const int code = key == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + key.digitValue();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
            QApplication::sendEvent(target, &press);
        }
    }

    QStringList Fields() const {
        return {boot->E_IP1->text(), boot->E_IP2->text(), boot->E_IP3->text(), boot->E_IP4->text()};
    }

    // An alias of the base fixture's temp folder.
    TempDir& prog = dir;  // the program folder
    FakeClock clock;
    // Probed ports as bare numbers; the combo shows them with a COM prefix.
    std::vector<std::string> ports{"1", "3"};
    std::unique_ptr<TFBoot> boot;
};

// The controls that the Tab key reaches, in order, starting at first.
std::vector<QWidget*> Tab_Chain(QWidget* first, bool visibleOnly, QWidget* window) {
    // Walks nextInFocusChain from first until it comes round again, keeping widgets that take Tab
    // focus, have an object name and, when visibleOnly is set, are visible within window; the 50
    // cap ends the walk should the chain not return to first.
    std::vector<QWidget*> chain;
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && (!visibleOnly || widget->isVisibleTo(window)) &&
            !widget->objectName().isEmpty())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < 50);
    return chain;
}

TEST_F(TFBootTest, EthernetLayout) {
    boot->Form_Type = TFBoot::FormType::Ethernet;
    boot->show();
    EXPECT_EQ(boot->size(), QSize(449, 230));
    EXPECT_EQ(boot->windowTitle(), "Update Device by Ethernet (UDP)");
    EXPECT_EQ(boot->findChild<QLabel*>("L_SW_Desc")->text(), "Update Device Using the Ethernet Port");
    EXPECT_EQ(boot->L_SW_Code->text(), "CS40518");
    EXPECT_TRUE(boot->P_IP_Address->isVisible());
    EXPECT_TRUE(boot->P_Options->isVisible());
    EXPECT_FALSE(boot->P_Serial->isVisible());
    EXPECT_FALSE(boot->P_Eth_Search->isVisible());
    // The panels stack below a 69 pixel head: 69 + 49 = 118, 118 + 72 = 190, and 190 + 40 = 230,
    // the window height.
    EXPECT_EQ(boot->P_IP_Address->geometry(), QRect(0, 69, 449, 49));
    EXPECT_EQ(boot->P_Options->geometry(), QRect(0, 118, 449, 72));
    EXPECT_EQ(boot->P_Button->geometry(), QRect(0, 190, 449, 40));
    const std::vector<std::pair<QWidget*, int>> tabOrder{{boot->P_Title, 0},      {boot->P_IP_Address, 1},
                                                         {boot->P_Eth_Search, 2}, {boot->P_Options, 3},
                                                         {boot->P_Button, 4},     {boot->P_Serial, 5}};
    // Each panel carries a TabOrder property, with the panels shown in this layout numbered first.
    for (const auto& [panel, order] : tabOrder) EXPECT_EQ(panel->property("TabOrder").toInt(), order);
    EXPECT_EQ(Tab_Chain(boot->E_IP1, true, boot.get()),
              (std::vector<QWidget*>{boot->E_IP1, boot->E_IP2, boot->E_IP3, boot->E_IP4, boot->CB_Update_Options,
                                     boot->CB_Update_Option_Read_Back, boot->Btn_Cancel, boot->Btn_Update}));
    // Showing puts the focus on the first address field.
    EXPECT_EQ(boot->focusWidget(), boot->E_IP1);
}

TEST_F(TFBootTest, SerialLayout) {
    boot->Form_Type = TFBoot::FormType::Serial;
    boot->show();
    EXPECT_EQ(boot->size(), QSize(449, 232));
    EXPECT_EQ(boot->windowTitle(), "Update Device by Serial");
    EXPECT_EQ(boot->findChild<QLabel*>("L_SW_Desc")->text(), "Update Device Using the Serial Port");
    EXPECT_TRUE(boot->P_Serial->isVisible());
    EXPECT_TRUE(boot->P_Options->isVisible());
    EXPECT_FALSE(boot->P_IP_Address->isVisible());
    EXPECT_FALSE(boot->P_Eth_Search->isVisible());
    // The serial panel is 2 pixels taller than the address panel: 69 + 51 = 120, 120 + 72 = 192
    // and 192 + 40 = 232.
    EXPECT_EQ(boot->P_Serial->geometry(), QRect(0, 69, 449, 51));
    EXPECT_EQ(boot->P_Options->geometry(), QRect(0, 120, 449, 72));
    EXPECT_EQ(boot->P_Button->geometry(), QRect(0, 192, 449, 40));
    const std::vector<std::pair<QWidget*, int>> tabOrder{{boot->P_Title, 0},      {boot->P_Serial, 1},
                                                         {boot->P_Options, 2},    {boot->P_Button, 3},
                                                         {boot->P_IP_Address, 4}, {boot->P_Eth_Search, 5}};
    for (const auto& [panel, order] : tabOrder) EXPECT_EQ(panel->property("TabOrder").toInt(), order);
    EXPECT_EQ(Tab_Chain(boot->CB_COM_Port, true, boot.get()),
              (std::vector<QWidget*>{boot->CB_COM_Port, boot->Btn_COM_List, boot->CB_Update_Options,
                                     boot->CB_Update_Option_Read_Back, boot->Btn_Cancel, boot->Btn_Update}));
    EXPECT_EQ(boot->L_COM_Port->text(), "Select the COM port for the Update");
    EXPECT_EQ(boot->Btn_COM_List->toolTip(), "Update COM Ports List");
    // The probed ports 1 and 3 are listed as COM1 and COM3, and the first is selected.
    EXPECT_EQ(boot->CB_COM_Port->count(), 2);
    EXPECT_EQ(boot->CB_COM_Port->itemText(1), "COM3");
    EXPECT_EQ(boot->CB_COM_Port->currentText(), "COM1");
    EXPECT_EQ(boot->focusWidget(), boot->CB_COM_Port);
}

TEST_F(TFBootTest, OtherFormTypeShowsNeitherLayout) {
    // A value beyond the named form types hides every layout panel; only the button panel stays.
    boot->Form_Type = static_cast<TFBoot::FormType>(2);
    boot->show();
    for (QWidget* panel : {boot->P_IP_Address, boot->P_Serial, boot->P_Eth_Search, boot->P_Options})
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    EXPECT_TRUE(boot->P_Button->isVisible());
}

TEST_F(TFBootTest, ComPortListFollowsTheProbe) {
    EXPECT_EQ(boot->CB_COM_Port->currentText(), "COM1");  // the design-time item
    ports = {"2", "5", "12"};
    boot->Btn_COM_ListClick();
    ASSERT_EQ(boot->CB_COM_Port->count(), 3);
    EXPECT_EQ(boot->CB_COM_Port->itemText(2), "COM12");
    // A refilled list selects its first entry; an empty list leaves no selection, index -1.
    EXPECT_EQ(boot->CB_COM_Port->currentIndex(), 0);
    ports.clear();
    boot->update_ComPort();
    EXPECT_EQ(boot->CB_COM_Port->count(), 0);
    EXPECT_EQ(boot->CB_COM_Port->currentIndex(), -1);
}

TEST_F(TFBootTest, SearchPanelStaysHiddenAndGetsItsTexts) {
    boot->show();
    // The search panel stays hidden even while the window shows, yet its controls still get their
    // texts.
    EXPECT_TRUE(boot->P_Eth_Search->isHidden());
    EXPECT_EQ(boot->L_Eth_Search->text(), Text(state, 1009));
    EXPECT_EQ(boot->Btn_Eth_Search->text(), Text(state, 1010));
    EXPECT_EQ(boot->ASG_Eth_Search->horizontalHeaderItem(0)->text(), "IP Address");
    EXPECT_EQ(boot->ASG_Eth_Search->horizontalHeaderItem(1)->text(), "MAC Address");
    EXPECT_EQ(boot->CB_Eth_Search->text(), Text(state, 1013));
    EXPECT_EQ(boot->CB_Eth_Search->toolTip(), Text(state, 1031));
    for (int number : {1009, 1010, 1013, 1029, 1030, 1031}) EXPECT_NE(state.Text_Table[number], " ") << number;
}

TEST_F(TFBootTest, TextsAreAppliedAtEveryShowing) {
    boot->show();
    boot->hide();
    // The texts are changed while the window is hidden, and the next showing applies them;
    // tooltips not changed keep their default texts.
    state.Text_Table.Set(1002, "Aktualisierung");
    state.Text_Table.Set(1020, "Los");
    boot->show();
    EXPECT_EQ(boot->windowTitle(), "Aktualisierung");
    EXPECT_EQ(boot->Btn_Update->text(), "Los");
    EXPECT_EQ(boot->E_IP3->toolTip(), "Insert third byte of IP Address");
    EXPECT_EQ(boot->Btn_Cancel->toolTip(), "Exit without to do the Update");
}

TEST_F(TFBootTest, SetLangSelectsTheFirstOptionAndFormShowTheStoredOne) {
    state.Update_Option_Index = 2;
    state.Update_Read_Back = false;
    boot->CB_Update_Options->setCurrentIndex(1);
    // Set_Lang refills the options and selects index 0; only FormShow restores the stored index
    // and read-back choice, so FormShow must come after Set_Lang.
    boot->Set_Lang();
    EXPECT_EQ(boot->CB_Update_Options->currentIndex(), 0);
    EXPECT_EQ(boot->CB_Update_Options->itemText(0), "Firmware + Configuration");
    EXPECT_EQ(boot->CB_Update_Options->itemText(2), "Configuration");
    boot->FormShow();
    EXPECT_EQ(boot->CB_Update_Options->currentIndex(), 2);
    EXPECT_FALSE(boot->CB_Update_Option_Read_Back->isChecked());
}

TEST_F(TFBootTest, AddressFieldsTakeTheRememberedAddressOnlyWhenValid) {
    struct Case {
        const char* deviceIp;
        QStringList fields;
    };
    const QStringList initial{"0", "0", "0", "0"};
    const Case cases[] = {
        {"192.168.2.205", {"192", "168", "2", "205"}}, {"1.2.3", {"192", "168", "2", "205"}},
        {"1.2.3.300", {"192", "168", "2", "205"}},     {"", {"192", "168", "2", "205"}},
        {" 10 . 1.2.3 ", {"10", "1", "2", "3"}},
    };
    // Before any FormShow each field holds 0.
    EXPECT_EQ(Fields(), initial);
    for (const Case& c : cases) {
        state.Device_IP = c.deviceIp;
        boot->FormShow();
        EXPECT_EQ(Fields(), c.fields) << c.deviceIp;
    }
}

TEST_F(TFBootTest, DotKeyMovesToTheNextFieldAndIsNeverInserted) {
    boot->show();
    // Each dot moves the focus on and is dropped; the last dot, typed in the fourth field, has no
    // field after it, so the focus stays on E_IP4.
    Type(QStringLiteral("192.168.0.5."));
    EXPECT_EQ(Fields(), (QStringList{"192", "168", "0", "5"}));
    EXPECT_EQ(boot->focusWidget(), boot->E_IP4);
    // Other keys pass unchanged: the fields do not filter.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(boot->E_IP4, &letter);
    EXPECT_EQ(boot->E_IP4->text(), "5a");
    // KeyPress is true for the dot it takes and false for other keys, which are left to reach the
    // field.
    EXPECT_TRUE(boot->KeyPress(boot->E_IP4, QStringLiteral(".")));
    EXPECT_FALSE(boot->KeyPress(boot->E_IP4, QStringLiteral("7")));
}

TEST_F(TFBootTest, SuccessfulUpdateStoresTheChoicesWritesTheScriptAndRunsTheUpdater) {
    test::Install_Recording_Updater(prog.path());
    FakeEcho& echo = Show_For_Update({test::Reply()});
    // Cleared after showing, so any address found later was stored by the update itself.
    state.Device_IP.clear();
    boot->CB_Update_Options->setCurrentIndex(2);
    boot->CB_Update_Option_Read_Back->setChecked(false);
    boot->Btn_UpdateClick();

    // One update asks the echo for the same address twice.
    EXPECT_EQ(echo.hosts, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));
    EXPECT_EQ(boot->ping_res, PingRes::Reply);
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"The update program has ended"});
    // After the updater has ended, the window stays open and Cancel reads Close.
    EXPECT_TRUE(boot->isVisible());
    EXPECT_EQ(boot->Btn_Cancel->text(), "Close");
    EXPECT_EQ(state.Device_IP, "127.0.0.1");
    EXPECT_EQ(state.Update_Option_Index, 2);
    EXPECT_FALSE(state.Update_Read_Back);

    UpdateChoices expected;
    expected.ipFields = {"127", "0", "0", "1"};
    expected.option = UpdateOption::Configuration;
    expected.readBack = false;
    pugi::xml_document doc;
    // The expected script is built from the same choices by Build_Update_Script, so the file must
    // equal that document's text exactly.
    Build_Update_Script(doc, state, expected);
    const std::string script = Read_File(prog / "Ethernet_Update.xml");
    EXPECT_EQ(script, Xml_To_String(doc));
    EXPECT_EQ(Read_File(prog / "script_found.xml"), script);
    EXPECT_EQ(Read_File(prog / "started_in.txt"), std::filesystem::canonical(prog.path()).string() + "\n");

    // The next showing offers the same choices.
    boot->hide();
    // Set_Lang resets the option to index 0, yet the next showing must restore index 2 from the
    // stored choices.
    boot->Set_Lang();
    boot->show();
    EXPECT_EQ(Fields(), (QStringList{"127", "0", "0", "1"}));
    EXPECT_EQ(boot->CB_Update_Options->currentIndex(), 2);
    EXPECT_FALSE(boot->CB_Update_Option_Read_Back->isChecked());
}

// What the echo test asks for, what the script names and what is remembered is one reading of the fields.
TEST_F(TFBootTest, AddressWithLeadingZerosIsTheDecimalAddressEverywhere) {
    test::Install_Recording_Updater(prog.path());
    FakeEcho& echo = Show_For_Update({test::Reply()});
    boot->E_IP1->setText("010");
    boot->E_IP2->setText("010");
    boot->E_IP3->setText("00");
    boot->E_IP4->setText("010");
    boot->Btn_UpdateClick();
    EXPECT_EQ(echo.hosts, (std::vector<std::string>{"10.10.0.10", "10.10.0.10"}));
    EXPECT_EQ(Fields(), (QStringList{"10", "10", "0", "10"}));
    EXPECT_EQ(state.Device_IP, "10.10.0.10");
    EXPECT_NE(Read_File(prog / "Ethernet_Update.xml").find("<IP_Address_Dev>10.10.0.10</IP_Address_Dev>"),
              std::string::npos);
}

TEST_F(TFBootTest, AddressThatIsNoSingleDeviceIsRefusedBeforeAnyTest) {
    const struct {
        QStringList fields;
        const char* told;
    } cases[] = {
        {{"0", "0", "0", "0"}, "0.0.0.0 is not the address of one device"},
        {{"255", "255", "255", "255"}, "255.255.255.255 is not the address of one device"},
        {{"224", "0", "0", "251"}, "224.0.0.251 is not the address of one device"},
        {{"192", "168", "0", "x"}, "each of the four parts must be a number from 0 to 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        Dialogs::Clear();
        FakeEcho& echo = Show_For_Update({test::Reply()});
        // A value that any storing of the address would overwrite.
        state.Device_IP = "remembered";
        QLineEdit* fields[] = {boot->E_IP1, boot->E_IP2, boot->E_IP3, boot->E_IP4};
        for (int i = 0; i < 4; ++i) fields[i]->setText(c.fields[i]);
        boot->Btn_UpdateClick();
        EXPECT_TRUE(echo.hosts.empty());
        ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
        EXPECT_TRUE(Dialogs::Last_Text().startsWith("Error!!! Check the Ip Address: "))
            << Dialogs::Last_Text().toStdString();
        EXPECT_TRUE(Dialogs::Last_Text().contains(c.told)) << Dialogs::Last_Text().toStdString();
        EXPECT_EQ(state.Device_IP, "remembered");
        EXPECT_FALSE(std::filesystem::exists(prog / "Ethernet_Update.xml"));
    }
}

TEST_F(TFBootTest, UpdaterEndingWithAnErrorIsToldWithItsExitCode) {
    test::Install_Failing_Updater(prog.path(), 7);
    Show_For_Update({test::Reply()});
    // Before an update the button still reads Cancel.
    EXPECT_EQ(boot->Btn_Cancel->text(), "Cancel");
    boot->Btn_UpdateClick();
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"The update program has ended with exit code 7"});
    EXPECT_EQ(boot->Btn_Cancel->text(), "Close");
    EXPECT_TRUE(boot->isVisible());
}

// One failed echo outcome: the scripted steps, the ping_res they must leave, the number of the
// expected text and the kind of dialog that shows it.
struct FailureCase {
    const char* name;
    std::vector<test::EchoStep> steps;
    PingRes pingRes;
    int text;
    Dialogs::Kind kind;
};

class TFBootFailure : public TFBootTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TFBootFailure, ShowsItsMessageAndStoresNothing) {
    const FailureCase& c = GetParam();
    test::Install_Recording_Updater(prog.path());
    Show_For_Update(c.steps);
    // The choices differ from the stored defaults, index 0 with read back on, so the later checks
    // show that nothing was stored.
    state.Device_IP = "remembered";
    boot->CB_Update_Options->setCurrentIndex(1);
    boot->CB_Update_Option_Read_Back->setChecked(false);
    boot->Btn_UpdateClick();

    EXPECT_EQ(boot->ping_res, c.pingRes);
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{Text(state, c.text)});
    EXPECT_EQ(Dialogs::Last_Kind(), c.kind);
    EXPECT_EQ(state.Device_IP, "remembered");
    EXPECT_EQ(state.Update_Option_Index, 0);
    EXPECT_TRUE(state.Update_Read_Back);
    EXPECT_FALSE(std::filesystem::exists(prog / "Ethernet_Update.xml"));
    EXPECT_FALSE(std::filesystem::exists(prog / "started_in.txt"));
    EXPECT_TRUE(boot->isVisible());
}

// A timeout leaves NoData and a warning; an unresolved host and a refused echo each leave NoReport
// and an error, with their own texts.
const FailureCase kFailures[] = {
    {"device_not_found", {test::Timeout()}, PingRes::NoData, kTextDeviceNotFound, Dialogs::Kind::Warning},
    {"host_does_not_resolve",
     {test::Error(EchoErrorKind::Unresolved)},
     PingRes::NoReport,
     kTextCheckIpAddress,
     Dialogs::Kind::Error},
    {"echo_not_permitted",
     {test::Error(EchoErrorKind::NotPermitted)},
     PingRes::NoReport,
     kTextEchoNotPermitted,
     Dialogs::Kind::Error},
};
// The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Update, TFBootFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& failure) { return std::string(failure.param.name); });

TEST_F(TFBootTest, NotPermittedMessageSaysHowToAllowTheTest) {
    const QString text = Text(state, kTextEchoNotPermitted);
    // The text names the kernel setting and the capability that allow the echo test.
    EXPECT_TRUE(text.contains("net.ipv4.ping_group_range"));
    EXPECT_TRUE(text.contains("CAP_NET_RAW"));
}

// No updater is installed: the script is still written and the address stored before the missing
// program is reported.
TEST_F(TFBootTest, MissingUpdaterIsReportedAfterTheScriptIsWritten) {
    Show_For_Update({test::Reply()});
    boot->Btn_UpdateClick();
    EXPECT_TRUE(std::filesystem::exists(prog / "Ethernet_Update.xml"));
    EXPECT_EQ(Dialogs::Shown_Texts(),
              QStringList{"The update program is missing: Ethernet_Update. It is expected in the program folder " +
                          Q(prog.path())});
    EXPECT_EQ(state.Device_IP, "127.0.0.1");
}

TEST_F(TFBootTest, UpdaterThatOutlivesTheWaitIsLeftRunningWithoutMessage) {
    test::Install_Hanging_Updater(prog.path());
    Show_For_Update({test::Reply()});
    // A 300 ms limit lets the hanging updater outlast the wait, which shows no message; its pid
    // lets the test end it afterwards.
    boot->Set_Updater_Wait_Limit(std::chrono::milliseconds(300));
    boot->Btn_UpdateClick();
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    EXPECT_TRUE(boot->isVisible());
    const pid_t pid = test::Hanging_Updater_Pid(prog.path());
    ASSERT_NE(pid, 0);
    kill(pid, SIGTERM);
}

// The serial layout stores the chosen options but asks no echo, writes no script and starts no
// updater.
TEST_F(TFBootTest, SerialLayoutStoresTheOptionsAndStartsNothing) {
    test::Install_Recording_Updater(prog.path());
    auto echo = std::make_unique<FakeEcho>(clock, std::vector<test::EchoStep>{test::Reply()});
    FakeEcho& fake = *echo;
    boot->Set_Echo_Facility(std::move(echo));
    boot->Form_Type = TFBoot::FormType::Serial;
    boot->show();
    boot->CB_Update_Options->setCurrentIndex(1);
    boot->CB_Update_Option_Read_Back->setChecked(false);
    boot->Btn_UpdateClick();
    EXPECT_TRUE(fake.hosts.empty());
    EXPECT_EQ(state.Update_Option_Index, 1);
    EXPECT_FALSE(state.Update_Read_Back);
    EXPECT_FALSE(std::filesystem::exists(prog / "Ethernet_Update.xml"));
    EXPECT_FALSE(std::filesystem::exists(prog / "started_in.txt"));
}

// The real echo facility, to the loopback address only, with a stand-in updater.
TEST_F(TFBootTest, UpdateOfLoopbackWithTheRealEchoFacility) {
    test::Install_Recording_Updater(prog.path());
    state.Device_IP = "127.0.0.1";
    boot->Set_Echo_Facility(std::make_unique<IcmpEchoClient>(Literal_Resolver()));
    boot->Form_Type = TFBoot::FormType::Ethernet;
    boot->show();
    ASSERT_EQ(Fields(), (QStringList{"127", "0", "0", "1"}));
    boot->Btn_UpdateClick();
    // Where ICMP echo is forbidden the only message is the not-permitted text, and the test is
    // skipped.
    if (Dialogs::Shown_Texts() == QStringList{Text(state, kTextEchoNotPermitted)})
        GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"The update program has ended"});
    EXPECT_EQ(boot->ping_res, PingRes::Reply);
    EXPECT_EQ(Read_File(prog / "script_found.xml"), Read_File(prog / "Ethernet_Update.xml"));
}

}  // namespace
}  // namespace cs
