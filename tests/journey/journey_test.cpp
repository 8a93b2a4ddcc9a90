// A new user's first session, on the real display with its window manager: first start, a new
// configuration, its communication parameters, a variable, a client certificate, the update of a
// converter at 127.0.0.1, the language switched to Italian and back, About. Each step asserts on the
// files written and on what can be seen.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/tfabout.h"
#include "app/tfnew_project.h"
#include "app/tfsoftoptions.h"
#include "comm/tfpargen.h"
#include "comm/tfpargen_reach.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "journey/journey_support.h"
#include "support/temp_dir.h"
#include "tables/grid_model.h"
#include "tables/iec61850_variables.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/tls_known_cert.h"
#include "update/icmp_echo_client.h"
#include "update/tfboot.h"
#include "update/stand_in_updater.h"

namespace cs {
namespace {

using test::Box_Of;
using test::Button_Of;
using test::Click;
using test::Edit_Of;
using test::Expect_Every_Field_Reachable;
using test::Group_Of;
using test::In_Modal;
using test::Read_File;

// A self-signed certificate made for this run.
std::string Make_Certificate(const std::filesystem::path& folder) {
    // The key and the certificate both go into the given folder. Only the certificate's PEM text
    // is returned; the key file stays until the folder is removed with the test.
    const std::filesystem::path key = folder / "client.key";
    const std::filesystem::path cert = folder / "client.pem";
    // The paths are wrapped in single quotes so that the shell keeps each one as a single
    // argument. All output is discarded, so the exit code is the only sign of failure. The
    // certificate is valid for one day, which is enough for one run.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=journey-client -keyout '" +
                                key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    // On failure an empty string comes back. The caller's ASSERT on the BEGIN CERTIFICATE marker
    // then stops the test rather than pasting nothing.
    if (std::system(command.c_str()) != 0) return {};
    return Read_File(cert);
}

// Each test gets its own program folder, shared state and main window. Members are destroyed in
// reverse order, so the window, which is built from state and prog, goes first, then state, then
// the folder.
class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        // The program as installed: its folder holds the shipped languages.
        std::filesystem::create_directories(prog / "LANGUAGE");
        // The program folder is fresh for each test, so copy_file never meets an existing file of
        // the same name, which would make it throw.
        for (const auto& entry : std::filesystem::directory_iterator(CS_LANGUAGE_DATA))
            std::filesystem::copy_file(entry.path(), prog / "LANGUAGE" / entry.path().filename());
        window = std::make_unique<TFMontavoreFirmWare>(state, prog.path());
        window->show();
        // An ASSERT in SetUp keeps the test body from running when the window never takes input;
        // gtest still calls TearDown.
        ASSERT_TRUE(test::Ready_For_Input(window.get()));
    }
    void TearDown() override {
        // The null check covers a SetUp that stopped before the window was made.
        if (window) window->close();
    }

    QPushButton* Button(const char* name) { return window->Button(name); }

    // This types the configuration name into the dialog opened by Btn_New and confirms it. Both
    // tests use it, and each of their steps needs an open configuration.
    void New_Configuration(const QString& name) {
        In_Modal<TFNew_Project>(Button("Btn_New"), [&](TFNew_Project& dialog) {
            Click(dialog.E_New_Proj);
            test::Type(name);
            Click(dialog.Btn_OK);
        });
    }

    test::TempDir prog;
    SharedState state;
    std::unique_ptr<TFMontavoreFirmWare> window;
};

// The failure message lists every text that Clipped_Texts reports, one per line, under the label
// given in when. The widget passed as apart is handed on to Clipped_Texts.
void Expect_Nothing_Clipped(QWidget* window, const char* when, const QWidget* apart = nullptr) {
    const QStringList clipped = test::Clipped_Texts(window, apart);
    EXPECT_TRUE(clipped.isEmpty()) << when << ":\n" << U(clipped.join(QLatin1Char('\n')));
}

TEST_F(Journey, FirstSessionOfANewUser) {
    // First start: nothing configured yet.
    EXPECT_FALSE(state.Is_Project_Open());
    // Checking here covers the layout of the main window before any configuration exists.
    Expect_Nothing_Clipped(window.get(), "main window");
    New_Configuration(QStringLiteral("Substation1"));
    ASSERT_TRUE(state.Is_Project_Open());
    // Each configuration lives in PROJECTS/<name> under the program folder, and later steps read
    // their XML files from there.
    const std::filesystem::path project = prog / "PROJECTS" / "Substation1";
    EXPECT_EQ(state.Project_Path, project);

    // Step 2: the first field is there to type into, at once, with TLS off as in every new configuration.
    In_Modal<TFParGen>(Button("Btn_Prm_Gen"), [&](TFParGen& step2) {
        EXPECT_FALSE(Box_Of(step2, "CB_TLS_Server_Enable")->isChecked());
        QLineEdit* name = Edit_Of(step2, "E_EthConn_Device_Name");
        // The field's top-left corner is mapped into the scroll area's viewport, so its rectangle
        // can be compared with what the viewport shows. A field scrolled out of view would fall
        // outside that rectangle.
        const QRect inViewport(name->mapTo(Group_Of(step2)->viewport(), QPoint(0, 0)), name->size());
        EXPECT_TRUE(Group_Of(step2)->viewport()->rect().contains(inViewport)) << "device name field not in view";
        Expect_Nothing_Clipped(&step2, "step 2");
        Click(name);
        test::Type(QStringLiteral("gw40518-north"));
        // The poll time is required; it lies below the fold.
        Group_Of(step2)->ensureWidgetVisible(Edit_Of(step2, "E_NTP_Poll_Time"));
        Click(Edit_Of(step2, "E_NTP_Poll_Time"));
        test::Type(QStringLiteral("3600"));
        // Reachability is checked in both states of the TLS box. The second click on the box sets
        // it back off before OK, so the saved file keeps TLS off.
        Expect_Every_Field_Reachable(step2, "TLS off");
        Click(Box_Of(step2, "CB_TLS_Server_Enable"));
        Expect_Every_Field_Reachable(step2, "TLS on");
        Click(Box_Of(step2, "CB_TLS_Server_Enable"));
        Click(Button_Of(step2, "Btn_OK"));
    });
    const std::string parGen = Read_File(project / "ParGen.xml");
    // Values are searched as element text, between > and <, so a match inside an attribute or a
    // longer value does not count.
    EXPECT_NE(parGen.find(">gw40518-north<"), std::string::npos) << parGen;
    EXPECT_NE(parGen.find(">3600<"), std::string::npos) << parGen;

    // Step 3: click a cell, click it again and type at once; Tab on to the next cells of the row.
    In_Modal<TFIEC61850_Variables>(Button("Btn_IEC61850_Access"), [&](TFIEC61850_Variables& step3) {
        GridView& grid = step3.View();
        Expect_Nothing_Clipped(&step3, "step 3");
        // The cell is given as the centre of its visual rectangle, in viewport coordinates, which
        // is where the clicks must be sent. The row is row 1 of the model.
        const auto cell = [&](int col) { return grid.visualRect(step3.Model().Cell_Index(1, col)).center(); };
        Click(grid.viewport(), cell(kIecName));
        // Waiting longer than the double-click interval makes the second click start editing as a
        // separate click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);  // two clicks, not a double click
        Click(grid.viewport(), cell(kIecName));
        test::Type(QStringLiteral("Temp"));
        test::Key(Qt::Key_Tab);
        EXPECT_EQ(grid.Current_Column(), kIecType);
        // A pick list: its editor takes the first letter of the choice.
        test::Key(Qt::Key_F2);
        // The saved file must then show Type="Float".
        test::Type(QStringLiteral("F"));
        test::Key(Qt::Key_Tab);
        // This is the Length, saved as Length="4".
        test::Type(QStringLiteral("4"));
        test::Key(Qt::Key_Tab);
        test::Key(Qt::Key_Tab);  // ReadOnly stays clear
        // This is the Position, saved as Position="100".
        test::Type(QStringLiteral("100"));
        test::Key(Qt::Key_Tab);
        test::Key(Qt::Key_Tab);  // no start bit for a float
        // After two Tabs from Position the cursor must be on Conversion; checking here catches a
        // Tab that skipped or stopped short.
        EXPECT_EQ(grid.Current_Column(), kIecConversion);
        test::Key(Qt::Key_F2);
        test::Type(QStringLiteral("N"));
        test::Key(Qt::Key_Tab);
        test::Key(Qt::Key_F2);
        // Here the whole word is typed, and the file must show MultiplicationFactor="None".
        test::Type(QStringLiteral("None"));
        test::Key(Qt::Key_Tab);
        EXPECT_EQ(step3.Model().data(step3.Model().Cell_Index(1, kIecName), Qt::EditRole).toString(), "Temp");
        // Row 2 still being empty shows that typing and Tab did not spill over into the next row.
        EXPECT_EQ(step3.Model().data(step3.Model().Cell_Index(2, kIecName), Qt::EditRole).toString(), "");
        Click(step3.findChild<QPushButton*>(QStringLiteral("Btn_OK")));
    });
    const std::string variables = Read_File(project / "IEC61850_Variables.xml");
    // The attributes are matched as one string, so both their values and their order in the file
    // are checked.
    EXPECT_NE(variables.find("Name=\"Temp\" Type=\"Float\" Length=\"4\""), std::string::npos) << variables;
    EXPECT_NE(variables.find("Position=\"100\" StartBit=\"\" Conversion=\"None\" MultiplicationFactor=\"None\""),
              std::string::npos)
        << variables;

    // Step 4: a client certificate pasted into its cell.
    const std::string pem = Make_Certificate(prog.path());
    ASSERT_NE(pem.find("-----BEGIN CERTIFICATE-----"), std::string::npos) << "openssl made no certificate";
    In_Modal<TFTLS_Server_Known_Cert>(Button("Btn_TLS_List_Certificates"), [&](TFTLS_Server_Known_Cert& step4) {
        GridView& grid = step4.View();
        Expect_Nothing_Clipped(&step4, "step 4");
        const QPoint cell = grid.visualRect(step4.Model().Cell_Index(1, kCertCertificate)).center();
        Click(grid.viewport(), cell);
        // The first click selects the cell and the double click opens its editor. The focused
        // widget must then be a QPlainTextEdit, since a certificate spans many lines.
        test::Double_Click(grid.viewport(), cell);
        auto* editor = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "no certificate editor";
        // The PEM goes in through the clipboard and Ctrl+V, the way a user would paste it.
        QApplication::clipboard()->setText(Q(pem));
        test::Key(Qt::Key_V, Qt::ControlModifier);
        Click(step4.findChild<QPushButton*>(QStringLiteral("Btn_OK")));
    });
    const std::string certificates = Read_File(project / "TLS_Known_Cert.xml");
    // Finding both the begin and end markers shows that the whole multi-line text was stored, not
    // only its first line.
    EXPECT_NE(certificates.find("-----BEGIN CERTIFICATE-----"), std::string::npos) << certificates;
    EXPECT_NE(certificates.find("-----END CERTIFICATE-----"), std::string::npos) << certificates;

    // Step 5: the converter at 127.0.0.1, the updater a stand-in.
    test::Install_Recording_Updater(prog.path());
    // The echo facility is set on the Boot window before its dialog opens, so the check of the
    // converter uses this client.
    window->Windows().Boot().Set_Echo_Facility(std::make_unique<IcmpEchoClient>(Literal_Resolver()));
    QString updateReport;
    In_Modal<TFBoot>(Button("Btn_CreateBin"), [&](TFBoot& step5) {
        Expect_Nothing_Clipped(&step5, "step 5");
        Click(step5.E_IP1);
        // Ctrl+A selects the first field, and typing the dotted address then fills all four
        // fields. E_IP4 holding "1" shows that each dot moved on to the next field.
        test::Key(Qt::Key_A, Qt::ControlModifier);
        test::Type(QStringLiteral("127.0.0.1"));
        EXPECT_EQ(step5.E_IP4->text(), "1");
        // After the updater the window says that it ended; another box comes only when the converter does
        // not answer (or the system forbids the echo).
        QTimer probe;
        // Every 100 ms the timer looks for a modal message box, keeps its text and accepts it. Any
        // box raised during the update is answered this way, and the text of the last one remains
        // in updateReport.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                updateReport = box->text();
                box->accept();
            }
        });
        probe.start(100);
        Click(step5.Btn_Update);
        probe.stop();
        EXPECT_EQ(step5.Btn_Cancel->text(), Text(state, 1054)) << "the leaving button says the update is over";
        Click(step5.Btn_Cancel);
    });
    // The test reports a failure here rather than skipping, so a run where step 5 could not be
    // exercised never passes unnoticed.
    if (updateReport == Text(state, 1040)) {
        ADD_FAILURE() << "ICMP echo not permitted here: step 5 was not exercised";
    } else {
        EXPECT_EQ(updateReport, Text(state, 1052)) << U(updateReport);
        // The script the recording updater found must equal the Ethernet_Update.xml the program
        // wrote.
        EXPECT_EQ(Read_File(prog / "script_found.xml"), Read_File(prog / "Ethernet_Update.xml"));
        EXPECT_NE(Read_File(prog / "Ethernet_Update.xml").find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"),
                  std::string::npos);
        EXPECT_FALSE(Read_File(project / "bin" / "bank2.bin").empty());
    }

    // Options: Italian, then English again; every window follows.
    const auto chooseLanguage = [&](TFSoftOptions& options, const char* language) {
        options.PC_Options->setCurrentWidget(options.TS_Language);
        QLabel* slot = nullptr;
        for (QLabel* name : options.L_L)
            if (name->isVisible() && name->text() == QLatin1String(language)) slot = name;
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(slot, nullptr) << "no " << language << " on the language page";
        QString question;
        test::Answer_Next_Box(QMessageBox::Yes, &question);
        Click(slot);
        EXPECT_TRUE(question.contains(QLatin1String(language))) << U(question);
    };
    In_Modal<TFSoftOptions>(Button("Btn_Opz"), [&](TFSoftOptions& options) {
        chooseLanguage(options, "Italiano");
        Expect_Nothing_Clipped(&options, "options in Italian");
        Click(options.Btn_OK);
    });
    EXPECT_EQ(state.Language, "Italiano");
    // No Italian text is expected here; the check is only that the English caption is gone from
    // the main window.
    EXPECT_NE(Button("Btn_New")->text(), "New Configuration");
    Expect_Nothing_Clipped(window.get(), "main window in Italian");
    In_Modal<TFParGen>(Button("Btn_Prm_Gen"), [&](TFParGen& step2) {
        // The device name typed in step 2 survives the language switch. The page is then checked
        // again for reach and clipping with the Italian texts.
        EXPECT_EQ(Edit_Of(step2, "E_EthConn_Device_Name")->text(), "gw40518-north");
        Expect_Every_Field_Reachable(step2, "Italian");
        Expect_Nothing_Clipped(&step2, "step 2 in Italian");
        Click(Button_Of(step2, "Btn_Cancel"));
    });
    In_Modal<TFSoftOptions>(Button("Btn_Opz"), [&](TFSoftOptions& options) {
        chooseLanguage(options, "English");
        Click(options.Btn_OK);
    });
    EXPECT_EQ(state.Language, "English");
    // After switching back, the exact English caption must return.
    EXPECT_EQ(Button("Btn_New")->text(), "New Configuration");

    // About, and closed again.
    In_Modal<TFAbout>(Button("Btn_Info"), [&](TFAbout& about) {
        Expect_Nothing_Clipped(&about, "About");
        Click(about.Btn_OK);
    });

    window->close();
    // The settings are read after close(). The three values checked are the last configuration,
    // the converter address and the language set last.
    const std::string settings = Read_File(prog / "Montavor.xml");
    EXPECT_NE(settings.find("<projectname>Substation1</projectname>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<ipaddress>127.0.0.1</ipaddress>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<language>English</language>"), std::string::npos) << settings;
}

// A file that cannot be read: its error is reported, its window is never seen, and the file is left as it
// was; the windows work again once the file is mended, in this and in another configuration.
TEST_F(Journey, UnreadableFilesKeepTheirWindowsClosed) {
    New_Configuration(QStringLiteral("Broken"));
    const std::filesystem::path project = prog / "PROJECTS" / "Broken";
    int shownWindows = 0;
    // The filter counts Show events of dialogs other than message boxes. It returns false, so
    // every event still reaches its target.
    struct ShowCounter : QObject {
        int& count;
        explicit ShowCounter(int& c) : count(c) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) &&
                !qobject_cast<QMessageBox*>(watched))
                ++count;
            return false;
        }
    } counter(shownWindows);
    // The filter is installed on the whole application so that any window, whoever opens it, is
    // counted.
    qApp->installEventFilter(&counter);

    const struct {
        const char* button;
        const char* file;
    } windows[] = {
        {"Btn_Prm_Gen", "ParGen.xml"},
        {"Btn_IEC61850_Access", "IEC61850_Variables.xml"},
        {"Btn_TLS_List_Certificates", "TLS_Known_Cert.xml"},
    };
    const std::string illFormed = "<Root>\n<row Name=\"kept\">\n</Root>";
    for (const auto& w : windows) {
        test::Write_File(project / w.file, illFormed);
        for (int attempt = 0; attempt < 2; ++attempt) {  // and again: nothing is left half-open
            QString report;
            // The error box is answered with Ok, and its text is kept in report.
            test::Answer_Next_Box(QMessageBox::Ok, &report);
            const test::ModalWatchdog watchdog;
            Click(Button(w.button));
            // qWaitFor polls until the report is filled or kWindowWaitMs has passed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !report.isEmpty(); }, test::kWindowWaitMs)) << w.file;
            EXPECT_TRUE(report.contains(QLatin1String(w.file)) && report.contains(QLatin1String("line 3")))
                << U(report);
            // The short wait gives a late window the chance to show, so the counter would catch
            // it.
            QTest::qWait(50);
            EXPECT_EQ(shownWindows, 0) << w.file;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << w.file;
            // The broken file must be left exactly as written, so nothing may save over it after
            // the error.
            EXPECT_EQ(Read_File(project / w.file), illFormed) << w.file;
        }
    }
    // The filter comes off before the windows below are opened normally.
    qApp->removeEventFilter(&counter);

    // Mended: step 2 opens and saves as ever.
    std::filesystem::remove(project / "ParGen.xml");
    In_Modal<TFParGen>(Button("Btn_Prm_Gen"), [&](TFParGen& step2) {
        Click(Edit_Of(step2, "E_EthConn_Device_Name"));
        test::Type(QStringLiteral("mended"));
        Group_Of(step2)->ensureWidgetVisible(Edit_Of(step2, "E_NTP_Poll_Time"));
        Click(Edit_Of(step2, "E_NTP_Poll_Time"));
        test::Type(QStringLiteral("60"));
        Click(Button_Of(step2, "Btn_OK"));
    });
    EXPECT_NE(Read_File(project / "ParGen.xml").find(">mended<"), std::string::npos);

    // Another configuration: every window opens there.
    New_Configuration(QStringLiteral("Second"));
    In_Modal<TFParGen>(Button("Btn_Prm_Gen"), [&](TFParGen& step2) {
        Expect_Every_Field_Reachable(step2, "second configuration");
        Click(Button_Of(step2, "Btn_Cancel"));
    });
    In_Modal<TFIEC61850_Variables>(Button("Btn_IEC61850_Access"), [&](TFIEC61850_Variables& step3) {
        Click(step3.findChild<QPushButton*>(QStringLiteral("Btn_Cancel")));
    });
}

}  // namespace
}  // namespace cs
