// The TLS material as the windows show it: the server key and certificates of step 2 with their summaries
// and findings (the key password typed through the X server itself), and the known certificates of
// step 4, expired, expiring and given twice.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <gtest/gtest.h>

#include "comm/category_panel.h"
#include "comm/par_gen.h"
#include "comm/tfpargen.h"
#include "comm/tls_material_ui.h"
#include "foundation/qt/qt_text.h"
#include "gallery/gallery.h"
#include "support/framed_shot.h"
#include "support/tls_material.h"
#include "support/window_test.h"
#include "tables/grid_view.h"
#include "tables/table_file.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

using namespace test;

// Message boxes are scripted for the fixture's lifetime, and TlsPrompts is reset when it ends, so
// one test leaves no prompt state to the next.
class TlsWindows : public WindowTest {
protected:
    ~TlsWindows() override { TlsPrompts::Reset(); }
    // The labels carry their severity and full text as properties, and the tests read these
    // instead of the text on screen.
    static QString Info(QWidget& window, const char* label, const char* property) {
        return window.findChild<QLabel*>(QString::fromLatin1(label))->property(property).toString();
    }
    ScriptedBoxes boxes;
};

TEST_F(TlsWindows, ServerKeyAndCertificates) {
    const Material& m = Shared_Material();
    // A certificate for the server key, signed by the shared root, valid from 345 days ago to 20
    // days ahead, so it is close to expiry.
    const X509Ptr soon = Make_Certificate({.subject = "O=Plant North,CN=gw40518-north",
                                           .key = m.serverKey.get(),
                                           .signer = m.rootKey.get(),
                                           .issuer = m.root.get(),
                                           .validFromDays = -345,
                                           .validToDays = 20,
                                           .serial = 40});
    const std::string password = "Nord-2026!";
    ParGen shown = New_ParGen();
    shown.deviceName = "gw40518-north";
    shown.tlsOn = true;
    shown.tlsKnownCertsOnly = true;
    // The key is saved encrypted with the password, so the window cannot open it until the
    // password is typed.
    shown.tlsKey = Key_Pem(m.serverKey.get(), password);
    shown.tlsServerCertificate = Pem(soon.get());
    shown.tlsRootCertificate = Pem(m.root.get());
    shown.ntpServer = "pool.ntp.org";
    shown.ntpPollTime = "3600";
    Save_ParGen(shown, state.Files.ParGen);
    TFParGen window(state);
    window.show();
    // Collapsing these two panels leaves the TLS fields in view for the picture.
    for (const char* panel : {"CP_Ethernet_Connection", "CP_IEC61850_Server"})
        window.findChild<CategoryPanel*>(QString::fromLatin1(panel))->setCollapsed(true);
    Settle(200);
    EXPECT_EQ(Info(window, "L_Key_Info", "severity"), "error");  // no password yet

    auto* keyPassword = window.findChild<QLineEdit*>(QStringLiteral("E_TLS_Server_Key_Pass"));
    keyPassword->setFocus();
    Settle(300);
    // winId gives the X window id. xdotool activates that window and types the password through
    // the X server, so the line edit receives real key events.
    const std::string id = std::to_string(window.winId());
    ASSERT_EQ(
        std::system(("xdotool windowactivate --sync " + id + " && xdotool type --delay 40 '" + password + "'").c_str()),
        0);
    // Typing arrives in its own time, so the loop waits up to 50 × 100 ms = 5 s for the edit to
    // hold the whole password.
    for (int i = 0; i < 50 && keyPassword->text() != Q(password); ++i) Settle(100);
    EXPECT_EQ(U(keyPassword->text()), password);
    EXPECT_EQ(Info(window, "L_Key_Info", "fullText"), "RSA 2048 · encrypted · the key password opens it");
    // A server certificate that ends in 20 days gives a warning, and the root gives no severity at
    // all, an empty string.
    EXPECT_EQ(Info(window, "L_Server_Cert_Info", "severity"), "warning");
    EXPECT_EQ(Info(window, "L_Root_Cert_Info", "severity"), "");
    // Focus is cleared so no text cursor is in the picture.
    keyPassword->clearFocus();
    ASSERT_TRUE(Save_Framed_Shot(&window, Gallery_File("tfpargen_tls.png")));
}

TEST_F(TlsWindows, KnownCertificates) {
    const Material& m = Shared_Material();
    // Expired 12 days ago, so its row shows an expiry date in the past.
    const X509Ptr laptop = Make_Certificate({.subject = "O=Plant,CN=eng-laptop-07",
                                             .key = m.foreignKey.get(),
                                             .signer = m.rootKey.get(),
                                             .issuer = m.root.get(),
                                             .validFromDays = -400,
                                             .validToDays = -12,
                                             .serial = 50});
    // Ends in 25 days, inside the 30-day window that the row text reports.
    const X509Ptr scada = Make_Certificate({.subject = "O=Plant,CN=scada-gw-2",
                                            .key = m.serverKey.get(),
                                            .signer = m.rootKey.get(),
                                            .issuer = m.root.get(),
                                            .validFromDays = -340,
                                            .validToDays = 25,
                                            .serial = 51});
    TableData table(TLS_Known_Cert_Schema());
    // The first and last rows hold the same EC certificate, so the window shows one certificate
    // given twice.
    const std::pair<std::string, std::string> rows[] = {{Pem(m.ecServer.get()), "Substation HMI"},
                                                        {Pem(laptop.get()), "Engineering laptop"},
                                                        {Pem(scada.get()), "SCADA gateway"},
                                                        {Pem(m.ecServer.get()), "HMI, second entry"}};
    for (int i = 0; i < 4; ++i) {
        // The pairs fill rows 1 to 4 of grid 0, i + 1 moving past row 0.
        table.Grid(0).Set_Text(i + 1, kCertCertificate, rows[i].first);
        table.Grid(0).Set_Text(i + 1, kCertMnemonic, rows[i].second);
    }
    Write_Table(table, state.Files.TLS_Known_Cert);
    TFTLS_Server_Known_Cert window(state);
    window.show();
    window.View().Set_Current_Cell(2, kCertMnemonic);
    // Row 2 is the laptop and row 3 the SCADA gateway. The check looks at the start of each row's
    // second line, and value(1) gives an empty string if that line is missing.
    EXPECT_EQ(window.Cell_Lines(2).value(1).left(11), "Expired on ");
    EXPECT_EQ(window.Cell_Lines(3).value(1).left(19), "Expires within 30 d");
    ASSERT_TRUE(Save_Framed_Shot(&window, Gallery_File("tftls_server_known_cert_details.png")));
    window.reject();
}

}  // namespace
}  // namespace cs
