// Step 4 shows what each known certificate is without opening its editor, and loads certificates from
// files by button and by drop.
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "comm/tls_inspect.h"
#include "comm/tls_material_ui.h"
#include "foundation/qt/qt_text.h"
#include "support/tls_material.h"
#include "tables/grid_view.h"
#include "tables/table_file.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/tls_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using namespace test;

// Tests build on TableWindowTest and add two helpers: one writes a certificate cell through the
// model, the other works out the date text a summary is expected to show.
class KnownCertInspection : public TableWindowTest {
protected:
    // Resetting TlsPrompts here keeps the file and password prompts that one test installs from
    // answering for the next test.
    ~KnownCertInspection() override { TlsPrompts::Reset(); }
    static void Set(TableWindow& window, int row, const std::string& text) {
        window.Model().setData(window.Model().Cell_Index(row, kCertCertificate), Q(text), Qt::EditRole);
    }
    // Inspects the PEM text of the certificate and formats the first chain entry's notAfter with
    // tls::Utc_Date, so expected summaries follow the dates the generated certificate got instead
    // of a fixed day.
    static std::string Valid_Until(X509* certificate) {
        return tls::Utc_Date(tls::Inspect_Certificates(Pem(certificate), 0).chain.at(0).notAfter);
    }
};

TEST_F(KnownCertInspection, EveryFilledRowShowsItsSubjectValidityAndWarnings) {
    const Material& m = Shared_Material();
    // Valid from 300 days ago until 2 days ago, so it has already expired whenever the test runs;
    // it is signed by the shared root.
    const X509Ptr expired = Make_Certificate({.subject = "CN=old client",
                                              .key = m.ecKey.get(),
                                              .signer = m.rootKey.get(),
                                              .issuer = m.root.get(),
                                              .validFromDays = -300,
                                              .validToDays = -2});
    TFTLS_Server_Known_Cert window(state);
    window.show();
    // Row 1 holds the server certificate with CR LF line ends and row 4 the same certificate with
    // plain ones, yet row 4 is still reported as a copy of row 1.
    Set(window, 1, With_Crlf(Pem(m.ecServer.get())));
    Set(window, 2, Pem(expired.get()));
    // Plain text gives one line saying it is not readable, with no summary line.
    Set(window, 3, "pasted by mistake");
    Set(window, 4, Pem(m.ecServer.get()));

    EXPECT_EQ(window.Cell_Lines(1),
              QStringList{Q("CN=gw40518-ec · EC P-256 · valid until " + Valid_Until(m.ecServer.get()))});
    EXPECT_EQ(window.Cell_Lines(2),
              (QStringList{Q("CN=old client · EC P-256 · valid until " + Valid_Until(expired.get())),
                           Q("Expired on " + Valid_Until(expired.get()))}));
    EXPECT_EQ(window.Cell_Lines(3), QStringList{"Not readable as a PEM certificate"});
    EXPECT_EQ(window.Cell_Lines(4).value(1), "The same certificate is given in row 1");
    // Row 5 was never filled, so it shows no lines at all.
    EXPECT_TRUE(window.Cell_Lines(5).isEmpty());
    EXPECT_TRUE(window.Cell_Details(1).contains("Issuer: CN=Plant Root CA,O=Plant"));
    // The details text is printed when the check fails.
    EXPECT_TRUE(window.Cell_Details(2).endsWith(Q("Warning: Expired on " + Valid_Until(expired.get()))))
        << U(window.Cell_Details(2));

    // What the grid paints: the summary, not the PEM text; the cell keeps the text it had.
    const QImage shot = window.grab().toImage();
    // grab paints the window; the test only checks that painting produced an image.
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(U(Cell(window, 1, kCertCertificate)), With_Crlf(Pem(m.ecServer.get())));

    // Nothing of this is saved or refused: OK writes the rows as they are.
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    // A subject name appears only in the summaries, so not finding it in the saved file shows the
    // summaries are not written in place of the PEM text.
    EXPECT_EQ(Read_File(state.Files.TLS_Known_Cert).find("CN=gw40518"), std::string::npos);
}

TEST_F(KnownCertInspection, LoadFromFileFillsTheSelectedRow) {
    const Material& m = Shared_Material();
    Write_File(dir / "client.der", Der(m.foreign.get()));
    Write_File(dir / "client.p12", Pkcs12_File(m.serverKey.get(), m.server.get(), {m.root.get()}, "pw"));
    // next is captured by reference, so assigning it before the second click changes the file the
    // open prompt returns.
    QString next = Q((dir / "client.der").string());
    TlsPrompts::Current().openFile = [&next](QWidget*, const QString&, const QString&) { return next; };
    // The password prompt answers "pw", the password the PKCS#12 file was written with.
    TlsPrompts::Current().password = [](QWidget*, const QString&) { return std::optional<QString>("pw"); };
    TFTLS_Server_Known_Cert window(state);
    window.show();
    ASSERT_NE(window.Btn_LoadCert, nullptr);
    EXPECT_EQ(window.Btn_LoadCert->text(), "Load from file…");
    // The button's geometry, moved into window coordinates through its parent's position, must lie
    // inside the window's rectangle.
    EXPECT_TRUE(QRect(QPoint(0, 0), window.size())
                    .contains(window.Btn_LoadCert->geometry().translated(window.Btn_LoadCert->parentWidget()->pos())));

    state.Text_Table.Set(730, "Carica da file…");
    // Set_Lang re-reads the button's label from the text table.
    window.Set_Lang();
    EXPECT_EQ(window.Btn_LoadCert->text(), "Carica da file…");

    // The current cell is in the mnemonic column, yet loading fills the certificate column of that
    // row.
    window.View().Set_Current_Cell(2, kCertMnemonic);
    window.Btn_LoadCert->click();
    EXPECT_EQ(U(Cell(window, 2, kCertCertificate)), Pem(m.foreign.get()));
    EXPECT_EQ(window.Cell_Lines(2).value(0).left(18), "CN=gw40518-foreign");

    // From an identity file only the holder's own certificate.
    next = Q((dir / "client.p12").string());
    window.View().Set_Current_Cell(1, kCertCertificate);
    window.Btn_LoadCert->click();
    EXPECT_EQ(U(Cell(window, 1, kCertCertificate)), Pem(m.server.get()));
    window.reject();
}

TEST_F(KnownCertInspection, AFileDroppedOnARowFillsThatRow) {
    const Material& m = Shared_Material();
    Write_File(dir / "client.pem", Pem(m.ecServer.get()));
    TFTLS_Server_Known_Cert window(state);
    window.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Q((dir / "client.pem").string()))});
    const QRect row2 = window.View().visualRect(window.Model().Cell_Index(2, kCertCertificate));
    // Qt delivers a drop only after the drag enter is accepted, so acceptance is checked before
    // the drop is sent straight to the viewport.
    QDragEnterEvent enter(row2.center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.View().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(row2.center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.View().viewport(), &drop);
    EXPECT_EQ(U(Cell(window, 2, kCertCertificate)), Pem(m.ecServer.get())) << U(Dialogs::Last_Text());
    // Row 1 stays empty: the drop fills the row under the drop point.
    EXPECT_TRUE(Cell(window, 1, kCertCertificate).isEmpty());
    window.reject();
}

}  // namespace
}  // namespace cs
