#include "comm/tfpargen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "comm/category_panel.h"
#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "foundation/atomic_file.h"
#include "foundation/helpers.h"
#include "foundation/lang_file.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"
#include "support/window_test.h"
#include "support/unopened_window.h"
#include "tfpargen_reach.h"

namespace cs {
namespace {

using namespace test;

class TFParGenWindow : public test::WindowTest {
protected:
    TFParGenWindow() {
        window = std::make_unique<TFParGen>(state);
        QObject::connect(window.get(), &QDialog::accepted, [this] { ++accepted; });
        QObject::connect(window.get(), &QDialog::rejected, [this] { ++rejected; });
    }
    // Shows the window (which loads the file) so that focus and visibility work as for the user.
    void Show() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    // Types the text key by key into whichever field has the focus.
    void Type(const QString& text) {
        for (const QChar c : text) {
            QWidget* target = window->focusWidget();
            ASSERT_NE(target, nullptr);
            const int key = c == QLatin1Char('.') ? int(Qt::Key_Period) : int(c.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }

    void Save_File(const ParGen& parGen) { Save_ParGen(parGen, state.Files.ParGen); }
    std::string Text_Of(int number) const { return state.Text_Table[number]; }

    QString Octets_Text(const OctetEdits& octets) const {
        QStringList parts;
        for (const QLineEdit* octet : octets) parts << octet->text();
        return parts.join(QLatin1Char('.'));
    }

    std::unique_ptr<TFParGen> window;
    int accepted = 0;
    int rejected = 0;
};

// --- load, OK, Cancel ---------------------------------------------------------------------------

TEST_F(TFParGenWindow, NewProjectShowsTheDefaultsAndOkIsRefusedForThePollTime) {
    window->FormShow();
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_IEC61850_Server_IP")), "192.168.0.10");
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_IEC61850_Server_SM")), "255.255.255.0");
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_IEC61850_Server_GAT")), "192.168.0.1");
    EXPECT_FALSE(Box_Of(*window, "CB_IEC61850_Server_En_GAT")->isChecked());
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Server_Port")->text(), "102");
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Name_of_Server")->text(), "Gateway");
    EXPECT_FALSE(Box_Of(*window, "CB_EthConn_Enable_DNS")->isChecked());
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_EthConn_Pri_DNS_IP")), "8.8.8.8");
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_EthConn_Sec_DNS_IP")), "8.8.8.8");
    EXPECT_FALSE(Box_Of(*window, "CB_TLS_Server_Enable")->isChecked());
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_EtherNetIP_IP")), "192.168.0.5");
    EXPECT_EQ(Edit_Of(*window, "E_EtherNetIP_NByte_In")->text(), "496");
    EXPECT_EQ(Edit_Of(*window, "E_EtherNetIP_NByte_Out")->text(), "496");
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Poll_Time")->text(), "");
    EXPECT_FALSE(window->Is_Change);

    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()), Text_Of(1921));
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(std::filesystem::exists(state.Files.ParGen));
}

TEST_F(TFParGenWindow, ValuesTypedInEveryFieldAreSavedAndShownBackExactly) {
    window->FormShow();
    const QString crlfKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\r\nMIIEvQ\r\n-----END PRIVATE KEY-----");
    int i = 0;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isEnabled()) edit->setText(QStringLiteral("0%1").arg(i++));  // leading zeros stay
    }
    for (QLineEdit* edit : {Edit_Of(*window, "E_IEC61850_Server_Password"), Edit_Of(*window, "E_EthConn_Device_Name"),
                            Edit_Of(*window, "E_TLS_Server_Key_Pass"), Edit_Of(*window, "E_NTP_Server_URL")})
        edit->setText(QStringLiteral(" ünïcødé %1 ").arg(i++));
    Octets_Of(*window, "E_EthConn_Pri_DNS_IP")[0]->setText(QStringLiteral("  "));
    Edit_Of(*window, "E_IEC61850_Name_of_Server")->setText(QStringLiteral("Näme"));
    Edit_Of(*window, "E_IEC61850_Server_Port")->setText(QStringLiteral("0102"));
    Edit_Of(*window, "E_EtherNetIP_NByte_Out")->setText(QStringLiteral("496"));
    Long_Text_Of(*window, "E_TLS_Server_Key")->insertPlainText(crlfKey);  // pasted with line breaks
    Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->setPlainText(QStringLiteral("cert\nline two\u00a0end"));
    Long_Text_Of(*window, "E_TLS_Server_Root_Cert")->setPlainText(QStringLiteral("root"));
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->isEnabled()) box->setChecked(true);
    Box_Of(*window, "CB_EthConn_Enable_DNS")->setChecked(false);  // so that the blank DNS octet may be saved
    Box_Of(*window, "CB_IEC61850_Server_En_GAT")->setChecked(false);
    Box_Of(*window, "CB_EtherNetIP_GAT")->setChecked(false);
    const ParGen typed = window->Fields_To_ParGen();
    EXPECT_EQ(typed.tlsKey, "-----BEGIN PRIVATE KEY-----\nMIIEvQ\n-----END PRIVATE KEY-----");
    EXPECT_EQ(typed.tlsServerCertificate, "cert\nline two\u00a0end");
    EXPECT_EQ(typed.primaryDns[0], "  ");

    window->Btn_OKClick();
    ASSERT_EQ(accepted, 1) << U(Dialogs::Last_Text());
    EXPECT_EQ(Load_ParGen(state.Files.ParGen), typed);

    TFParGen reopened(state);
    reopened.FormShow();
    EXPECT_EQ(reopened.Fields_To_ParGen(), typed);
    EXPECT_EQ(Edit_Of(reopened, "E_IEC61850_Server_Port")->text(), "0102");
    EXPECT_EQ(Long_Text_Of(reopened, "E_TLS_Server_Key")->toPlainText().split('\n').size(), 3);
}

TEST(LongTextEditPaste, ShowsTheFirstLineOfWhatWasPastedNotTheEmptyLineAfterIt) {
    LongTextEdit field;
    field.resize(300, 3 * field.fontMetrics().lineSpacing() + 12);
    field.show();
    QApplication::clipboard()->setText(
        QStringLiteral("-----BEGIN PRIVATE KEY-----\nMIIEvQ\nIBADAN\nBgkqhk\niG9w0B\n-----END PRIVATE KEY-----\n"));
    field.setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&field, &paste);
    QApplication::processEvents();
    EXPECT_TRUE(field.value().startsWith("-----BEGIN PRIVATE KEY-----\nMIIEvQ"));
    EXPECT_EQ(field.verticalScrollBar()->value(), 0);
    EXPECT_EQ(field.cursorForPosition(QPoint(4, 4)).block().text(), "-----BEGIN PRIVATE KEY-----");
}

TEST_F(TFParGenWindow, LoadedTextsAreSavedBackByteForByte) {
    ParGen saved = New_ParGen();
    saved.ntpPollTime = "60";
    saved.tlsKey = "key\r\nwith CR LF\r\n";
    saved.tlsServerCertificate = "no-break\u00a0space\rold breaks\r";
    saved.serverPassword = "tab\there";
    Save_File(saved);
    const std::string before = test::Read_File(state.Files.ParGen);
    window->FormShow();
    window->Btn_OKClick();
    ASSERT_EQ(accepted, 1) << U(Dialogs::Last_Text());
    EXPECT_EQ(test::Read_File(state.Files.ParGen), before);
}

TEST_F(TFParGenWindow, OlderFileIsSavedWithTheCurrentNamesOnly) {
    std::filesystem::copy_file(std::filesystem::path(CS_TEST_DATA) / "older_version.xml", state.Files.ParGen);
    window->FormShow();
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_IEC61850_Server_IP")), "10.1.2.3");
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_EthConn_Pri_DNS_IP")), "1.1.1.1");
    EXPECT_TRUE(Box_Of(*window, "CB_EthConn_Enable_DNS")->isChecked());
    Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("60"));
    window->Btn_OKClick();
    ASSERT_EQ(accepted, 1);
    const std::string xml = test::Read_File(state.Files.ParGen);
    EXPECT_EQ(xml.find("Ethernet_"), std::string::npos);
    EXPECT_EQ(xml.find("IEC61850_Server_DNS"), std::string::npos);
    EXPECT_NE(xml.find("<Eth_Conn_Primary_DNS1>1</Eth_Conn_Primary_DNS1>"), std::string::npos);
}

TEST_F(TFParGenWindow, RefusedOkKeepsTheEditsAndTheFile) {
    ParGen saved = New_ParGen();
    saved.ntpPollTime = "60";
    Save_File(saved);
    const std::string before = test::Read_File(state.Files.ParGen);
    window->FormShow();
    Edit_Of(*window, "E_IEC61850_Server_Port")->setText(QStringLiteral("10000"));
    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()), Text_Of(437));
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(window->Is_Change);
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Server_Port")->text(), "10000");
    EXPECT_EQ(test::Read_File(state.Files.ParGen), before);

    Edit_Of(*window, "E_EtherNetIP_NByte_Out")->setText(QStringLiteral("497"));
    Edit_Of(*window, "E_IEC61850_Server_Port")->setText(QStringLiteral("102"));
    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()), "Error EtherNet/IP!! Number Byte Output must be between 0 and 496");
}

// A one-byte text holding a character the device would cut the text at is refused, naming the field.
TEST_F(TFParGenWindow, OkRefusesACharacterTheDeviceCannotStore) {
    ParGen saved = New_ParGen();
    saved.ntpPollTime = "60";
    Save_File(saved);
    const std::string before = test::Read_File(state.Files.ParGen);
    window->FormShow();
    Edit_Of(*window, "E_IEC61850_Server_Password")->setText(QString::fromUtf8("pass\u0100word"));
    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()),
              "The device cannot store the character U+0100 of the field IEC61850_Server_Password");
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(test::Read_File(state.Files.ParGen), before);
}

TEST_F(TFParGenWindow, FailedWriteIsReportedAndTheWindowKeepsItsEdits) {
    window->FormShow();
    Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("60"));
    Edit_Of(*window, "E_NTP_Server_URL")->setText(QStringLiteral("ntp.example"));
    state.Files.ParGen = dir / "gone" / "ParGen.xml";
    window->Btn_OKClick();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(Dialogs::Last_Text().contains(QStringLiteral("No such file or directory"))) << U(Dialogs::Last_Text());
    EXPECT_TRUE(Dialogs::Last_Text().contains(Q(state.Files.ParGen))) << U(Dialogs::Last_Text());
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Server_URL")->text(), "ntp.example");

    // A full disk: the previous file stays as it was.
    state.Set_Files();
    ParGen saved = New_ParGen();
    saved.ntpPollTime = "1";
    Save_File(saved);
    const std::string before = test::Read_File(state.Files.ParGen);
    Set_Write_Limit_For_Tests(5);
    window->Btn_OKClick();
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(Dialogs::Last_Text().startsWith(QStringLiteral("Cannot write"))) << U(Dialogs::Last_Text());
    EXPECT_EQ(test::Read_File(state.Files.ParGen), before);
    window->Btn_OKClick();
    EXPECT_EQ(accepted, 1);
}

TEST_F(TFParGenWindow, IllFormedFileLoadsNothingAndReachesTheErrorReport) {
    window->FormShow();
    Edit_Of(*window, "E_NTP_Server_URL")->setText(QStringLiteral("kept"));
    test::Write_File(state.Files.ParGen, "<Par_Gen><NTP_Server_URL>new</Par_Gen>");
    EXPECT_THROW(window->FormShow(), UserError);
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Server_URL")->text(), "kept");
}

TEST_F(TFParGenWindow, UnreadableFileIsReportedAndTheWindowIsNotOpened) {
    test::Write_File(state.Files.ParGen, "<Par_Gen>\n<NTP_Server_URL>new</Par_Gen>");
    test::Expect_Not_Opened(*window);
    ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
    EXPECT_TRUE(Dialogs::Last_Text().contains(QStringLiteral("ParGen.xml"))) << U(Dialogs::Last_Text());
    EXPECT_TRUE(Dialogs::Last_Text().contains(QStringLiteral("line 2"))) << U(Dialogs::Last_Text());
    EXPECT_EQ(test::Read_File(state.Files.ParGen), "<Par_Gen>\n<NTP_Server_URL>new</Par_Gen>");

    // Mended, the window opens and saves as ever.
    Save_File(New_ParGen());
    Dialogs::Clear();
    QTimer::singleShot(0, window.get(), [this] {
        Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("60"));
        window->Btn_OKClick();
    });
    EXPECT_EQ(window->exec(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << U(Dialogs::Last_Text());
    EXPECT_EQ(Load_ParGen(state.Files.ParGen).ntpPollTime, "60");
}

TEST_F(TFParGenWindow, ShownDirectlyAnUnreadableFileClosesTheWindowAndOkWritesNothing) {
    const std::string illFormed = "<Par_Gen><NTP_Server_URL>new</Par_Gen>";
    test::Write_File(state.Files.ParGen, illFormed);
    window->show();
    EXPECT_EQ(Dialogs::Shown_Texts().size(), 1);
    window->Btn_OKClick();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(test::Read_File(state.Files.ParGen), illFormed);
}

TEST_F(TFParGenWindow, CancelAsksOnlyAfterAChange) {
    struct Case {
        const char* what;
        std::function<void(TFParGen&)> edit;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](TFParGen&) {}, false},
        {"IEC 61850 gateway box", [](TFParGen& w) { Box_Of(w, "CB_IEC61850_Server_En_GAT")->click(); }, false},
        {"EtherNet/IP gateway box", [](TFParGen& w) { Box_Of(w, "CB_EtherNetIP_GAT")->click(); }, true},
        {"DNS box", [](TFParGen& w) { Box_Of(w, "CB_EthConn_Enable_DNS")->click(); }, true},
        {"TLS box", [](TFParGen& w) { Box_Of(w, "CB_TLS_Server_Enable")->click(); }, true},
        {"a text field", [](TFParGen& w) { Edit_Of(w, "E_NTP_Server_URL")->setText(QStringLiteral("x")); }, true},
        {"a key field", [](TFParGen& w) { Long_Text_Of(w, "E_TLS_Server_Key")->setPlainText(QStringLiteral("x")); },
         true},
    };
    ParGen saved = New_ParGen();  // flags on, so that loading itself toggles boxes
    saved.dhcpOnCable = saved.tlsOn = saved.etherNetIpGatewayOn = true;
    Save_File(saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Clear();
        rejected = 0;
        window->FormShow();
        EXPECT_FALSE(window->Is_Change);
        c.edit(*window);
        if (c.asks) {
            Dialogs::Set_Next_Answer(Dialogs::Answer::No);
            window->Btn_CancelClick();
            EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{Text(state, 441)});
            EXPECT_EQ(Dialogs::Last_Default(), Dialogs::Answer::No) << "a hasty Enter keeps the edits";
            EXPECT_EQ(rejected, 0);
            Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
        }
        window->Btn_CancelClick();
        EXPECT_EQ(rejected, 1);
        EXPECT_EQ(Dialogs::Shown_Texts().size(), c.asks ? 2 : 0);
    }
    EXPECT_EQ(Load_ParGen(state.Files.ParGen), saved) << "Cancel never writes";
}

TEST_F(TFParGenWindow, CloseBoxAsksAsCancelDoes) {
    Show();
    window->close();  // nothing changed: no question
    EXPECT_EQ(rejected, 1);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());

    Show();
    Edit_Of(*window, "E_NTP_Server_URL")->setText(QStringLiteral("x"));
    Dialogs::Set_Next_Answer(Dialogs::Answer::No);
    window->close();
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{Text(state, 441)});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Server_URL")->text(), "x");
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(rejected, 2);
    EXPECT_FALSE(std::filesystem::exists(state.Files.ParGen));
}

TEST_F(TFParGenWindow, FailedCheckBringsItsFieldIntoViewWithTheFocus) {
    Show();
    // The panels take the scroll area's whole width once it is shown, so the fields are not cut off.
    EXPECT_EQ(Panel_Of(*window, "CP_NTP")->width(), Group_Of(*window)->viewport()->width());
    window->resize(window->width(), 400);  // the poll time lies far below the fold
    QApplication::processEvents();
    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()), Text_Of(1921));
    EXPECT_EQ(QApplication::focusWidget(), Edit_Of(*window, "E_NTP_Poll_Time"));
    const QRect field(Edit_Of(*window, "E_NTP_Poll_Time")->mapTo(Group_Of(*window)->viewport(), QPoint(0, 0)),
                      Edit_Of(*window, "E_NTP_Poll_Time")->size());
    EXPECT_TRUE(Group_Of(*window)->viewport()->rect().contains(field)) << "field at y " << field.y();

    // In a folded panel, the panel opens first.
    Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("60"));
    Edit_Of(*window, "E_IEC61850_Server_Port")->setText(QStringLiteral("10000"));
    Panel_Of(*window, "CP_IEC61850_Server")->setCollapsed(true);
    window->Btn_OKClick();
    EXPECT_EQ(U(Dialogs::Last_Text()), Text_Of(437));
    EXPECT_FALSE(Panel_Of(*window, "CP_IEC61850_Server")->isCollapsed());
    EXPECT_EQ(QApplication::focusWidget(), Edit_Of(*window, "E_IEC61850_Server_Port"));
    EXPECT_TRUE(Edit_Of(*window, "E_IEC61850_Server_Port")->isVisible());
}

TEST_F(TFParGenWindow, EscapeIsCancelWithItsQuestion) {
    Show();
    Edit_Of(*window, "E_NTP_Server_URL")->setText(QStringLiteral("x"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Edit_Of(*window, "E_NTP_Server_URL"), &escape);
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{Text(state, 441)});
    EXPECT_EQ(rejected, 0);
    EXPECT_TRUE(window->isVisible());
}

// --- layout -------------------------------------------------------------------------------------

TEST_F(TFParGenWindow, WindowPanelsAndGrid) {
    window->FormShow();
    EXPECT_EQ(window->size(), QSize(460, 700));
    EXPECT_EQ(window->palette().color(QPalette::Window), kWindowBackground);
    EXPECT_EQ(Label_Of(*window, "L_SW_Code")->text(), "CS40518");

    const CategoryPanel* panels[] = {Panel_Of(*window, "CP_Ethernet_Connection"),
                                     Panel_Of(*window, "CP_IEC61850_Server"), Panel_Of(*window, "CP_TLS_Server"),
                                     Panel_Of(*window, "CP_EtherNetIP"), Panel_Of(*window, "CP_NTP")};
    const char* captions[] = {"1. Ethernet Connection", "2. IEC61850 Server", "3. TLS Server", "4. EtherNet/IP",
                              "5. NTP (Network Time Protocol)"};
    int top = 0;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(panels[i]->caption(), captions[i]);
        EXPECT_FALSE(panels[i]->isCollapsed());
        EXPECT_EQ(panels[i]->y(), top) << captions[i];
        top += panels[i]->height();
    }
    // Height: lowest visible control + 12 + header.
    const auto bottomOf = [](const QWidget* w) { return w->geometry().bottom() + 1; };
    EXPECT_EQ(Panel_Of(*window, "CP_Ethernet_Connection")->height(),
              bottomOf(Octets_Of(*window, "E_EthConn_Sec_DNS_IP")[3]) + 12 + CategoryPanel::kHeaderHeight);
    EXPECT_EQ(Panel_Of(*window, "CP_IEC61850_Server")->height(),
              bottomOf(Edit_Of(*window, "E_IEC61850_Name_of_Server")) + 12 + CategoryPanel::kHeaderHeight);
    EXPECT_EQ(Panel_Of(*window, "CP_EtherNetIP")->height(),
              bottomOf(Edit_Of(*window, "E_EtherNetIP_NByte_Out")) + 12 + CategoryPanel::kHeaderHeight);
    EXPECT_EQ(Panel_Of(*window, "CP_NTP")->height(),
              bottomOf(Edit_Of(*window, "E_NTP_Poll_Time")) + 12 + CategoryPanel::kHeaderHeight);

    for (size_t i = 0; i < 4; ++i) {
        const QRect octet = Octets_Of(*window, "E_IEC61850_Server_SM")[i]->geometry();
        EXPECT_EQ(octet, QRect(191 + 61 * static_cast<int>(i), 9 + 28, 55, 21));
    }
    EXPECT_EQ(Label_Of(*window, "L_IEC61850_Server_SM")->pos(), QPoint(14, 12 + 28));
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Poll_Time")->geometry(), QRect(191, 9 + 28, 238, 21));
    EXPECT_EQ(Long_Text_Of(*window, "E_TLS_Server_Key")->geometry().size(), QSize(238, 23));
    EXPECT_EQ(Box_Of(*window, "CB_EthConn_Enable_DNS")->width(), 415);
    EXPECT_EQ(Box_Of(*window, "CB_IEC61850_Server_En_GAT")->width(), 175);
    EXPECT_EQ(Box_Of(*window, "CB_EtherNetIP_GAT")->width(), 175);
    EXPECT_EQ(Button_Of(*window, "Btn_OK")->size(), QSize(110, 28));
    EXPECT_EQ(Button_Of(*window, "Btn_Cancel")->size(), QSize(110, 28));
    EXPECT_GT(Button_Of(*window, "Btn_Cancel")->x(), Button_Of(*window, "Btn_OK")->x());

    EXPECT_EQ(Edit_Of(*window, "E_EthConn_Device_Name")->maxLength(), 31);
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Name_of_Server")->maxLength(), 15);
    EXPECT_EQ(Edit_Of(*window, "E_EtherNetIP_TunnelPort")->text(), "44818");
    EXPECT_FALSE(Edit_Of(*window, "E_EtherNetIP_TunnelPort")->isEnabled());
    EXPECT_FALSE(Box_Of(*window, "CB_EthConn_En_DHCP_WiFi")->isEnabled());
    EXPECT_FALSE(Box_Of(*window, "CB_EthConn_En_DHCP_WiFi")->isChecked());
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Server_Password")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(Edit_Of(*window, "E_TLS_Server_Key_Pass")->echoMode(), QLineEdit::Normal);
}

TEST_F(TFParGenWindow, LengthLimitsApplyToTyping) {
    Show();
    Edit_Of(*window, "E_IEC61850_Name_of_Server")->clear();
    Edit_Of(*window, "E_IEC61850_Name_of_Server")->setFocus();
    Type(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Name_of_Server")->text(), "ABCDEFGHIJKLMNO");
    Edit_Of(*window, "E_EthConn_Device_Name")->setFocus();
    Type(QString(40, QLatin1Char('h')));
    EXPECT_EQ(Edit_Of(*window, "E_EthConn_Device_Name")->text().size(), 31);
    Edit_Of(*window, "E_IEC61850_Server_Port")->setFocus();
    Edit_Of(*window, "E_IEC61850_Server_Port")->selectAll();
    Type(QStringLiteral("abc"));  // no field filters its characters
    EXPECT_EQ(Edit_Of(*window, "E_IEC61850_Server_Port")->text(), "abc");
}

TEST_F(TFParGenWindow, CableDhcpGreysTheTwelveAddressOctets) {
    const auto iecOctets = [this] {
        std::vector<QLineEdit*> all;
        for (const char* address : {"E_IEC61850_Server_IP", "E_IEC61850_Server_SM", "E_IEC61850_Server_GAT"}) {
            const OctetEdits octets = Octets_Of(*window, address);
            all.insert(all.end(), octets.begin(), octets.end());
        }
        return all;
    };
    window->FormShow();
    for (QLineEdit* octet : iecOctets()) EXPECT_TRUE(octet->isEnabled());
    Box_Of(*window, "CB_EthConn_En_DHCP_Cable")->click();
    for (QLineEdit* octet : iecOctets()) EXPECT_FALSE(octet->isEnabled()) << U(octet->objectName());
    EXPECT_TRUE(Box_Of(*window, "CB_IEC61850_Server_En_GAT")->isEnabled());
    Box_Of(*window, "CB_EthConn_En_DHCP_Cable")->click();
    for (QLineEdit* octet : iecOctets()) EXPECT_TRUE(octet->isEnabled());

    ParGen saved = New_ParGen();
    saved.dhcpOnCable = true;
    Save_File(saved);
    TFParGen reopened(state);
    reopened.FormShow();
    EXPECT_FALSE(Octets_Of(reopened, "E_IEC61850_Server_GAT")[3]->isEnabled());
    EXPECT_FALSE(reopened.Is_Change);
}

TEST_F(TFParGenWindow, TlsOffShrinksItsPanelAndStillSavesTheHiddenValues) {
    window->FormShow();
    const int header = CategoryPanel::kHeaderHeight;
    const auto tlsRows = {static_cast<QWidget*>(Long_Text_Of(*window, "E_TLS_Server_Key")),
                          static_cast<QWidget*>(Edit_Of(*window, "E_TLS_Server_Key_Pass")),
                          static_cast<QWidget*>(Long_Text_Of(*window, "E_TLS_Server_Server_Cert")),
                          static_cast<QWidget*>(Label_Of(*window, "L_TLS_Server_Root_Cert")),
                          static_cast<QWidget*>(Box_Of(*window, "CB_TLS_Server_En_Known_Cert"))};
    for (QWidget* row : tlsRows) EXPECT_TRUE(row->isHidden());
    EXPECT_EQ(Panel_Of(*window, "CP_TLS_Server")->height(),
              Box_Of(*window, "CB_TLS_Server_Enable")->geometry().bottom() + 1 + 12 + header);
    EXPECT_EQ(Panel_Of(*window, "CP_EtherNetIP")->y(),
              Panel_Of(*window, "CP_TLS_Server")->y() + Panel_Of(*window, "CP_TLS_Server")->height());

    Box_Of(*window, "CB_TLS_Server_Enable")->click();
    for (QWidget* row : tlsRows) EXPECT_FALSE(row->isHidden());
    EXPECT_EQ(Panel_Of(*window, "CP_TLS_Server")->height(),
              Box_Of(*window, "CB_TLS_Server_En_Known_Cert")->geometry().bottom() + 1 + 12 + header);
    EXPECT_EQ(Panel_Of(*window, "CP_EtherNetIP")->y(),
              Panel_Of(*window, "CP_TLS_Server")->y() + Panel_Of(*window, "CP_TLS_Server")->height());
    Long_Text_Of(*window, "E_TLS_Server_Key")->setPlainText(QStringLiteral("secret key"));
    Box_Of(*window, "CB_TLS_Server_En_Known_Cert")->click();

    const int openTop = Panel_Of(*window, "CP_NTP")->y();
    Box_Of(*window, "CB_TLS_Server_Enable")->click();
    EXPECT_LT(Panel_Of(*window, "CP_NTP")->y(), openTop) << "the panels below move up";
    Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("1"));
    window->Btn_OKClick();
    ASSERT_EQ(accepted, 1);
    const ParGen written = Load_ParGen(state.Files.ParGen);
    EXPECT_FALSE(written.tlsOn);
    EXPECT_EQ(written.tlsKey, "secret key");
    EXPECT_TRUE(written.tlsKnownCertsOnly);
}

TEST_F(TFParGenWindow, CollapsedPanelsRestackAndStayCollapsedAcrossOpenings) {
    window->FormShow();
    const int before = Panel_Of(*window, "CP_NTP")->y();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 10), QPointF(40, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Panel_Of(*window, "CP_IEC61850_Server"), &press);
    EXPECT_TRUE(Panel_Of(*window, "CP_IEC61850_Server")->isCollapsed());
    EXPECT_EQ(Panel_Of(*window, "CP_IEC61850_Server")->height(), CategoryPanel::kHeaderHeight);
    EXPECT_EQ(Panel_Of(*window, "CP_NTP")->y(), before - Panel_Of(*window, "CP_IEC61850_Server")->bodyHeight());
    window->FormShow();
    EXPECT_TRUE(Panel_Of(*window, "CP_IEC61850_Server")->isCollapsed());
}

// Panels are as wide as the laid-out viewport from the first showing on, whatever the file and the language.
TEST_F(TFParGenWindow, EveryFieldIsInViewAtTheFirstShowing) {
    const struct {
        bool tls;
        bool dhcp;
        const char* language;
    } cases[] = {
        {false, false, "English"}, {true, false, "English"},   {false, true, "English"},
        {true, true, "English"},   {false, false, "Italiano"}, {true, true, "Italiano"},
    };
    for (const auto& c : cases) {
        const std::string when =
            std::string(c.tls ? "TLS on" : "TLS off") + (c.dhcp ? ", DHCP" : "") + ", " + c.language;
        SCOPED_TRACE(when);
        SharedState fresh;
        fresh.Language_Path = CS_LANGUAGE_DATA;
        fresh.Language = c.language;
        Load_Language(fresh);
        fresh.Project_Path = dir.path();
        fresh.Set_Files();
        ParGen parGen = New_ParGen();
        parGen.tlsOn = c.tls;
        parGen.dhcpOnCable = c.dhcp;
        Save_ParGen(parGen, fresh.Files.ParGen);
        TFParGen shown(fresh);
        QTimer::singleShot(0, &shown, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
            const QRect name(Edit_Of(shown, "E_EthConn_Device_Name")->mapTo(Group_Of(shown)->viewport(), QPoint(0, 0)),
                             Edit_Of(shown, "E_EthConn_Device_Name")->size());
            EXPECT_TRUE(Group_Of(shown)->viewport()->rect().contains(name)) << "the first field is not in view";
            test::Expect_Every_Field_Reachable(shown, when);
            shown.reject();
        });
        shown.exec();
    }
}

TEST_F(TFParGenWindow, ResizingKeepsTheWidthAndTheGroupFillsTheHeight) {
    Show();
    window->resize(640, 500);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), 460);
    EXPECT_EQ(window->height(), 500);
    EXPECT_EQ(Group_Of(*window)->geometry(), QRect(0, 69, 460, 500 - 69 - 40));
    EXPECT_EQ(Button_Of(*window, "Btn_OK")->parentWidget()->y(), 500 - 40);
}

TEST_F(TFParGenWindow, WheelOverThePanelsScrollsTheGroup) {
    Show();
    window->resize(460, 400);
    QApplication::processEvents();
    QScrollBar* bar = Group_Of(*window)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    const auto wheel = [](QWidget* target, int delta) {
        const QPointF local(5, 5);
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    const int step = QApplication::wheelScrollLines() * bar->singleStep();
    wheel(Edit_Of(*window, "E_EthConn_Device_Name"), -120);
    EXPECT_EQ(bar->value(), step);
    wheel(Octets_Of(*window, "E_EthConn_Sec_DNS_IP")[0], 120);
    EXPECT_EQ(bar->value(), 0);

    // A multi-line field does not keep the wheel to itself.
    Box_Of(*window, "CB_TLS_Server_Enable")->click();
    Group_Of(*window)->ensureWidgetVisible(Long_Text_Of(*window, "E_TLS_Server_Key"));
    const int shown = bar->value();
    ASSERT_GE(shown, step);
    wheel(Long_Text_Of(*window, "E_TLS_Server_Key"), 120);
    EXPECT_EQ(bar->value(), shown - step);

    // Outside the group the wheel is left alone.
    EXPECT_FALSE(window->FormMouseWheel(Label_Of(*window, "L_SW_Code")->mapToGlobal(QPoint(2, 2)), -120));
    EXPECT_EQ(bar->value(), shown - step);
}

// With the display's own pointer: the wheel over a multi-line field, a label or a check box scrolls the
// panel group by the system's lines, and the key field's own text stays where it was. Skipped on the
// offscreen platform and without xdotool.
TEST_F(TFParGenWindow, RealWheelOverAnyControlOfTheGroupScrollsIt) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
    ParGen saved = New_ParGen();
    saved.tlsOn = true;
    saved.tlsKey = "line 1\nline 2\nline 3\nline 4\nline 5";
    Save_File(saved);
    window->resize(460, 400);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QScrollArea* group = Group_Of(*window);
    QScrollBar* bar = group->verticalScrollBar();
    const int step = QApplication::wheelScrollLines() * bar->singleStep();
    LongTextEdit* key = Long_Text_Of(*window, "E_TLS_Server_Key");

    const auto wheelUpOver = [&](QWidget* control) {
        group->ensureWidgetVisible(control, 0, 40);
        QApplication::processEvents();
        const int before = bar->value();
        ASSERT_GE(before, step);
        const QPoint at = control->mapToGlobal(QPoint(6, control->height() / 2));
        QWidget* under = QApplication::widgetAt(at);
        ASSERT_TRUE(under == control || control->isAncestorOf(under)) << U(control->objectName());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()),
                                                                QString::number(at.y()), "click", "4"}),
                  0);
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), before - step, 5000);
    };
    QScrollBar* keyBar = key->verticalScrollBar();
    keyBar->setValue(keyBar->maximum());
    ASSERT_GT(keyBar->value(), 0);
    wheelUpOver(key);
    EXPECT_EQ(keyBar->value(), keyBar->maximum()) << "the key field keeps its text where it was";
    wheelUpOver(Label_Of(*window, "L_TLS_Server_Key"));
    wheelUpOver(Box_Of(*window, "CB_TLS_Server_Enable"));
}

// --- keys ---------------------------------------------------------------------------------------

TEST_F(TFParGenWindow, DotMovesAlongTheOctetChains) {
    Show();
    Octets_Of(*window, "E_IEC61850_Server_IP")[0]->setFocus();
    Octets_Of(*window, "E_IEC61850_Server_IP")[0]->selectAll();
    Type(QStringLiteral("192.168.0.7"));
    EXPECT_EQ(Octets_Text(Octets_Of(*window, "E_IEC61850_Server_IP")), "192.168.0.7");
    EXPECT_EQ(window->focusWidget(), Octets_Of(*window, "E_IEC61850_Server_IP")[3]);

    struct Case {
        QLineEdit* from;
        QLineEdit* to;  // where the focus is after a "."
    };
    const Case cases[] = {
        {Octets_Of(*window, "E_IEC61850_Server_IP")[3], Octets_Of(*window, "E_IEC61850_Server_SM")[0]},
        {Octets_Of(*window, "E_IEC61850_Server_SM")[3], Octets_Of(*window, "E_IEC61850_Server_GAT")[0]},
        {Octets_Of(*window, "E_IEC61850_Server_GAT")[3], Octets_Of(*window, "E_IEC61850_Server_GAT")[3]},
        {Octets_Of(*window, "E_EthConn_Pri_DNS_IP")[3], Octets_Of(*window, "E_EthConn_Sec_DNS_IP")[0]},
        {Octets_Of(*window, "E_EthConn_Sec_DNS_IP")[3], Octets_Of(*window, "E_EthConn_Sec_DNS_IP")[3]},
        {Octets_Of(*window, "E_EtherNetIP_IP")[3], Octets_Of(*window, "E_EtherNetIP_SM")[0]},
        {Octets_Of(*window, "E_EtherNetIP_SM")[2], Octets_Of(*window, "E_EtherNetIP_SM")[3]},
        {Octets_Of(*window, "E_EtherNetIP_GAT")[3], Octets_Of(*window, "E_EtherNetIP_GAT")[3]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.from->objectName()));
        c.from->setFocus();
        c.from->end(false);
        const QString before = c.from->text();
        Type(QStringLiteral("."));
        EXPECT_EQ(window->focusWidget(), c.to);
        EXPECT_EQ(c.from->text(), before) << "the dot is never inserted";
        if (c.to != c.from) {
            EXPECT_EQ(c.to->selectedText(), c.to->text());
        }
    }

    // A successor that cannot take the focus leaves it where it is; the dot is still swallowed.
    Octets_Of(*window, "E_EtherNetIP_IP")[1]->setEnabled(false);
    Octets_Of(*window, "E_EtherNetIP_IP")[0]->setFocus();
    EXPECT_TRUE(window->KeyPress(Octets_Of(*window, "E_EtherNetIP_IP")[0], QStringLiteral(".")));
    EXPECT_EQ(window->focusWidget(), Octets_Of(*window, "E_EtherNetIP_IP")[0]);
    EXPECT_FALSE(window->KeyPress(Octets_Of(*window, "E_EtherNetIP_IP")[0], QStringLiteral("5")));
}

// --- texts --------------------------------------------------------------------------------------

TEST_F(TFParGenWindow, EveryCaptionAndHintHasItsEnglishText) {
    EXPECT_EQ(window->windowTitle(), "Set Communication");
    EXPECT_EQ(Label_Of(*window, "L_SW_Desc")->text(), "Set Communication Setting");
    EXPECT_EQ(Button_Of(*window, "Btn_OK")->text(), "OK");
    EXPECT_EQ(Button_Of(*window, "Btn_OK")->toolTip(), "Confirm and Save the current configuration");
    EXPECT_EQ(Button_Of(*window, "Btn_Cancel")->toolTip(), "Exit and Discard the current configuration");
    EXPECT_EQ(Octets_Of(*window, "E_EthConn_Pri_DNS_IP")[0]->toolTip(), "Insert First byte of Primary DNS");
    EXPECT_EQ(Octets_Of(*window, "E_EtherNetIP_GAT")[3]->toolTip(), "Insert Fourth byte of Default Gateway");
    EXPECT_EQ(Box_Of(*window, "CB_EthConn_En_DHCP_Cable")->text(),
              "Obtain an IP Address Automatically (DHCP for Cable Connection)");

    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == "." || label == Label_Of(*window, "L_SW_Code")) continue;
        if (label->objectName().endsWith(QLatin1String("_Info"))) continue;  // a summary of an empty field is blank
        EXPECT_FALSE(Trim(U(label->text())).empty()) << U(label->objectName());
    }
    for (const QCheckBox* box : window->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(Trim(U(box->text())).empty()) << U(box->objectName());
        EXPECT_FALSE(Trim(U(box->toolTip())).empty()) << U(box->objectName());
    }
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        EXPECT_FALSE(Trim(U(edit->toolTip())).empty()) << U(edit->objectName());
    for (const LongTextEdit* edit : window->findChildren<LongTextEdit*>())
        EXPECT_FALSE(Trim(U(edit->toolTip())).empty()) << U(edit->objectName());
}

TEST_F(TFParGenWindow, LanguageChangeKeepsThePanelCaptions) {
    window->FormShow();
    Edit_Of(*window, "E_NTP_Server_URL")->setText(QStringLiteral("kept"));
    state.Text_Table.Set(1917, "Serveur");
    state.Text_Table.Set(1918, "Adresse du serveur");
    state.Text_Table.Set(1932, "Connexion Ethernet");
    state.Text_Table.Set(402, "Valider");
    window->Set_Lang();
    EXPECT_EQ(Label_Of(*window, "L_NTP_Server_URL")->text(), "Serveur");
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Server_URL")->toolTip(), "Adresse du serveur");
    EXPECT_EQ(Button_Of(*window, "Btn_OK")->text(), "Valider");
    EXPECT_EQ(Panel_Of(*window, "CP_Ethernet_Connection")->caption(), "1. Ethernet Connection");
    EXPECT_EQ(Edit_Of(*window, "E_NTP_Server_URL")->text(), "kept");
}

}  // namespace
}  // namespace cs
