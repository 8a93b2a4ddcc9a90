// The TLS panel of TFParGen: summaries and findings as the user pastes and types, files loaded by button
// and by drop, a new key with its request.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "comm/long_text_edit.h"
#include "comm/tfpargen.h"
#include "comm/tfpargen_tls.h"
#include "comm/tls_inspect.h"
#include "comm/tls_material_ui.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "comm/category_panel.h"
#include "support/temp_dir.h"
#include "support/window_test.h"
#include "support/tls_material.h"
#include "tfpargen_reach.h"

namespace cs {
namespace {

using namespace test;

class TlsPanel : public WindowTest {
protected:
    // Constructing the window, showing it and checking the TLS switch all happen before the rows
    // are looked up. TheRowsGoWithTheTlsSwitch relies on the buttons and labels being visible
    // right after construction.
    TlsPanel() {
        window = std::make_unique<TFParGen>(state);
        window->show();
        Box_Of(*window, "CB_TLS_Server_Enable")->setChecked(true);
        rows = window->findChild<TlsServerRows*>();
    }
    // Each test swaps hooks through TlsPrompts::Current(), so Reset puts them back before the next
    // test. The body runs before the members are destroyed, so the window still exists when the
    // hooks are reset.
    ~TlsPanel() override { TlsPrompts::Reset(); }

    // Pastes the text into the field as the user would: replaced through the editor.
    static void Paste(LongTextEdit* field, const std::string& text) { field->setPlainText(Q(text)); }
    // Key by key, each with its text (QTest only knows ASCII keys).
    static void Type(QWidget* target, const QString& text) {
        // Each character gets its own press and release, sent straight to the widget. The key code
        // is the upper-case Unicode value and the event text carries the character itself, so ü
        // and ß reach the line edit through the text. Anything the panel does on each edit runs
        // after every character.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }
    // fullText holds the uncut summary line, because the visible label text may be elided to fit.
    // Severity_Of reads "error", "warning" or the empty string.
    static std::string Full(const QLabel* label) { return U(label->property("fullText").toString()); }
    static std::string Severity_Of(const QLabel* label) { return U(label->property("severity").toString()); }

    std::unique_ptr<TFParGen> window;
    // rows is a non-owning pointer to a child of window, so it is valid only while window lives.
    TlsServerRows* rows = nullptr;
};

// The summaries are recomputed as fields change. A key encrypted with a password starts as an
// error while the password field is empty, then turns clean once the password is typed. The server
// certificate turns red against a foreign root and clears again when the matching root is pasted.
TEST_F(TlsPanel, SummariesFollowWhatIsPastedAndTyped) {
    const Material& m = Shared_Material();
    // The key is encrypted under a non-ASCII password and pasted with CRLF line endings. Reading
    // it must tolerate CRLF, and the password typed later must encode to the same bytes.
    Paste(Long_Text_Of(*window, "E_TLS_Server_Key"), With_Crlf(Key_Pem(m.serverKey.get(), "Grüße")));
    EXPECT_EQ(Full(rows->L_Key_Info),
              "The key does not open with the key password — "
              "Key locked · encrypted · the key password does not open it");
    EXPECT_EQ(Severity_Of(rows->L_Key_Info), "error");

    Edit_Of(*window, "E_TLS_Server_Key_Pass")->setFocus();
    // The password is typed key by key rather than set with setText, which shows the summary
    // follows keystrokes.
    Type(Edit_Of(*window, "E_TLS_Server_Key_Pass"), QStringLiteral("Grüße"));
    EXPECT_EQ(Full(rows->L_Key_Info), "RSA 2048 · encrypted · the key password opens it");
    EXPECT_EQ(Severity_Of(rows->L_Key_Info), "");

    Paste(Long_Text_Of(*window, "E_TLS_Server_Server_Cert"), Pem(m.server.get()));
    // The expiry date and fingerprint come from tls::Inspect_Certificates on the same PEM, so the
    // expected text holds no fixed date or hash.
    const tls::Certificate server = tls::Inspect_Certificates(Pem(m.server.get()), 0).chain.at(0);
    EXPECT_EQ(Full(rows->L_Server_Cert_Info),
              "CN=gw40518-north · RSA 2048 · valid until " + tls::Utc_Date(server.notAfter));
    // The tooltip carries details the one-line summary leaves out, namely the fingerprint and the
    // issuer.
    EXPECT_NE(U(rows->L_Server_Cert_Info->toolTip()).find("SHA-256 fingerprint: " + server.sha256), std::string::npos);
    EXPECT_NE(U(rows->L_Server_Cert_Info->toolTip()).find("Issuer: CN=Plant Root CA,O=Plant"), std::string::npos);

    // Pasting only the root changes the finding on the server certificate row, so a change to one
    // field re-judges the other row.
    Paste(Long_Text_Of(*window, "E_TLS_Server_Root_Cert"), Pem(m.foreignRoot.get()));
    EXPECT_EQ(Severity_Of(rows->L_Server_Cert_Info), "error");
    EXPECT_NE(Full(rows->L_Server_Cert_Info).find("The server certificate is not signed by the root certificate"),
              std::string::npos);
    Paste(Long_Text_Of(*window, "E_TLS_Server_Root_Cert"), Pem(m.root.get()));
    EXPECT_EQ(Severity_Of(rows->L_Server_Cert_Info), "");
    EXPECT_EQ(Severity_Of(rows->L_Root_Cert_Info), "");
    EXPECT_NE(Full(rows->L_Root_Cert_Info).find("CN=Plant Root CA"), std::string::npos);

    // The shown line is cut to the label; the full line stays in the property and the tooltip.
    EXPECT_LE(rows->L_Server_Cert_Info->fontMetrics().horizontalAdvance(rows->L_Server_Cert_Info->text()),
              rows->L_Server_Cert_Info->width());
}

// Severity picks the colour through the style sheet. An expired but well-signed certificate is a
// warning in kWarningColour, and unreadable text is an error in kErrorColour. An emptied field
// clears both the summary and the tooltip.
TEST_F(TlsPanel, WarningsAreAmberAndErrorsRed) {
    const Material& m = Shared_Material();
    // The certificate is signed by the root key with the root as issuer, and it was valid from 90
    // days ago until yesterday. Only expiry is wrong with it.
    const X509Ptr expired = Make_Certificate({.subject = "CN=old",
                                              .key = m.serverKey.get(),
                                              .signer = m.rootKey.get(),
                                              .issuer = m.root.get(),
                                              .validFromDays = -90,
                                              .validToDays = -1});
    // The root is pasted first so the chain check passes and expiry is the only finding left.
    Paste(Long_Text_Of(*window, "E_TLS_Server_Root_Cert"), Pem(m.root.get()));
    Paste(Long_Text_Of(*window, "E_TLS_Server_Server_Cert"), Pem(expired.get()));
    EXPECT_EQ(Severity_Of(rows->L_Server_Cert_Info), "warning");
    EXPECT_EQ(U(rows->L_Server_Cert_Info->styleSheet()), std::string("color: ") + kWarningColour + ";");
    EXPECT_NE(U(rows->L_Server_Cert_Info->toolTip()).find("Warning: Expired on "), std::string::npos);
    // A BEGIN line followed by no valid body has to be reported as unreadable rather than ignored.
    Paste(Long_Text_Of(*window, "E_TLS_Server_Server_Cert"), "-----BEGIN CERTIFICATE-----\nnonsense\n");
    EXPECT_EQ(Full(rows->L_Server_Cert_Info), "Not readable as a PEM certificate");
    EXPECT_EQ(U(rows->L_Server_Cert_Info->styleSheet()), std::string("color: ") + kErrorColour + ";");
    Paste(Long_Text_Of(*window, "E_TLS_Server_Server_Cert"), "");
    EXPECT_EQ(Full(rows->L_Server_Cert_Info), "");
    EXPECT_EQ(rows->L_Server_Cert_Info->toolTip(), "");
}

// Findings do not block saving. A key locked under a wrong password and a certificate with a
// foreign key are still accepted without any message box, and both strings are saved exactly as
// pasted.
TEST_F(TlsPanel, FindingsNeverStopOk) {
    const Material& m = Shared_Material();
    const std::string key = Key_Pem(m.foreignKey.get(), "pw");
    Paste(Long_Text_Of(*window, "E_TLS_Server_Key"), key);  // locked: the password is wrong
    Paste(Long_Text_Of(*window, "E_TLS_Server_Server_Cert"), Pem(m.server.get()));
    Edit_Of(*window, "E_NTP_Poll_Time")->setText(QStringLiteral("60"));  // the one field a new set must have
    // OK is pressed by calling the slot directly. An empty Dialogs::Shown_Texts() proves no
    // warning dialog was raised on the way to Accepted.
    window->Btn_OKClick();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    // The saved file is read back so the comparison covers what was written, not just the field
    // contents.
    const ParGen saved = Load_ParGen(state.Files.ParGen);
    EXPECT_EQ(saved.tlsKey, key);
    EXPECT_EQ(saved.tlsServerCertificate, Pem(m.server.get()));
}

// The layout puts the new-key button above the server certificate field and the key summary below
// the key field. Turning the switch off must hide all five listed widgets, and a failure prints
// the objectName of the one still showing.
TEST_F(TlsPanel, TheRowsGoWithTheTlsSwitch) {
    EXPECT_TRUE(rows->Btn_Load_Key->isVisible());
    EXPECT_TRUE(rows->L_Root_Cert_Info->isVisible());
    EXPECT_LT(rows->Btn_New_Key->geometry().bottom(),
              Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->geometry().top());
    EXPECT_GT(rows->L_Key_Info->geometry().top(), Long_Text_Of(*window, "E_TLS_Server_Key")->geometry().bottom());
    EXPECT_EQ(rows->Btn_Load_Root_Cert->text(), "Load from file…");
    EXPECT_EQ(rows->Btn_New_Key->text(), "Create key and request…");
    Box_Of(*window, "CB_TLS_Server_Enable")->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{rows->Btn_Load_Key, rows->L_Key_Info, rows->Btn_New_Key,
                                                      rows->Btn_Load_Server_Cert, rows->L_Root_Cert_Info})
        EXPECT_FALSE(w->isVisible()) << U(w->objectName());
}

TEST_F(TlsPanel, LoadingPemDerAndPkcs12) {
    const Material& m = Shared_Material();
    Write_File(dir / "root.cer", Der(m.root.get()));
    Write_File(dir / "server.pem", With_Crlf(Pem(m.server.get())));
    Write_File(dir / "identity.pfx", Pkcs12_File(m.serverKey.get(), m.server.get(), {m.root.get()}, "Grüße"));
    Write_File(dir / "words.txt", "no certificate here");
    QString next;
    // The hook returns whatever next holds at click time because next is captured by reference. An
    // empty string plays the user cancelling the file dialog.
    TlsPrompts::Current().openFile = [&next](QWidget*, const QString&, const QString&) { return next; };

    next = Q((dir / "root.cer").string());
    rows->Btn_Load_Root_Cert->click();
    // A DER file is converted to PEM on load, and loading marks the window changed.
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Root_Cert")->value()), Pem(m.root.get()));  // DER arrives as PEM
    EXPECT_TRUE(window->Is_Change);

    next = Q((dir / "server.pem").string());
    rows->Btn_Load_Server_Cert->click();
    // A PEM file is taken as it stands, CRLF line endings included.
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->value()),
              With_Crlf(Pem(m.server.get())));  // as it stands

    next = Q((dir / "words.txt").string());
    rows->Btn_Load_Server_Cert->click();
    // An unreadable file gives a message naming only the file name and leaves the field's earlier
    // content untouched.
    EXPECT_EQ(Dialogs::Last_Text(), "The file holds no key or certificate that can be read: words.txt");
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->value()), With_Crlf(Pem(m.server.get())));

    next.clear();  // cancelled
    rows->Btn_Load_Key->click();
    EXPECT_TRUE(Long_Text_Of(*window, "E_TLS_Server_Key")->value().isEmpty());

    // PKCS#12: a wrong password changes nothing; the right one fills the four fields.
    Long_Text_Of(*window, "E_TLS_Server_Root_Cert")->setValue(QString());
    std::optional<QString> password = QStringLiteral("wrong");
    // The password hook returns an optional. Changing password between clicks changes what the
    // next load is given.
    TlsPrompts::Current().password = [&password](QWidget*, const QString&) { return password; };
    next = Q((dir / "identity.pfx").string());
    rows->Btn_Load_Key->click();
    EXPECT_EQ(Dialogs::Last_Text(), "The password does not open the PKCS#12 file identity.pfx");
    EXPECT_TRUE(Long_Text_Of(*window, "E_TLS_Server_Key")->value().isEmpty());
    password = QStringLiteral("Grüße");
    // With the right password, one load fills the key, the key password, the server certificate
    // and the root certificate.
    rows->Btn_Load_Key->click();
    EXPECT_EQ(Edit_Of(*window, "E_TLS_Server_Key_Pass")->text(), "Grüße");
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->value()), Pem(m.server.get()));
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Root_Cert")->value()), Pem(m.root.get()));
    EXPECT_EQ(Full(rows->L_Key_Info), "RSA 2048 · encrypted · the key password opens it");
    EXPECT_EQ(Severity_Of(rows->L_Server_Cert_Info), "");
    // A cross-check goes through Fields_To_ParGen and tls::Inspect_Server at the current time. It
    // confirms the imported key matches the certificate and the certificate chains to the root.
    const ParGen fields = window->Fields_To_ParGen();
    const tls::ServerReport report = tls::Inspect_Server(
        {fields.tlsKey, fields.tlsKeyPassword, fields.tlsServerCertificate, fields.tlsRootCertificate},
        std::time(nullptr));
    EXPECT_EQ(report.keyMatchesCertificate, true);
    EXPECT_EQ(report.signedByRoot, true);
}

TEST_F(TlsPanel, AFileDroppedOnAFieldIsLoadedIntoIt) {
    const Material& m = Shared_Material();
    Write_File(dir / "server.crt", Der(m.server.get()));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Q((dir / "server.crt").string()))});
    // The events go to the editor's viewport, where drag and drop for a scrolling text view
    // arrive. The drag-enter must be accepted, otherwise a real drag would never deliver the drop.
    QWidget* target = Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The dropped DER file lands as PEM and the summary updates, just as with the load button.
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Server_Cert")->value()), Pem(m.server.get()));
    EXPECT_NE(Full(rows->L_Server_Cert_Info).find("CN=gw40518-north"), std::string::npos);
}

// The steps run in order against one key field. Without a password the key is refused. With one,
// an EC key is made and its request saved. An existing key is replaced only after Yes, and a bad
// subject or a cancelled save keeps the old key.
TEST_F(TlsPanel, CreateKeyAndRequest) {
    // choice and saveAs are captured by reference, so each later step changes the dialog answers.
    std::optional<TlsPrompts::NewKey> choice = TlsPrompts::NewKey{tls::NewKeyType::EcP256, "CN=gw40518-north,O=Plant"};
    TlsPrompts::Current().newKey = [&choice](QWidget*, const SharedState&) { return choice; };
    QString saveAs = Q((dir / "north.csr").string());
    TlsPrompts::Current().saveFile = [&saveAs](QWidget*, const QString&, const QString&) { return saveAs; };

    rows->Btn_New_Key->click();  // no password yet
    EXPECT_EQ(Dialogs::Last_Text(), "Type the key password first: the new key is encrypted with it");
    EXPECT_TRUE(Long_Text_Of(*window, "E_TLS_Server_Key")->value().isEmpty());

    Edit_Of(*window, "E_TLS_Server_Key_Pass")->setText(QStringLiteral("Schlüssel"));
    rows->Btn_New_Key->click();
    const std::string key = U(Long_Text_Of(*window, "E_TLS_Server_Key")->value());
    EXPECT_EQ(Full(rows->L_Key_Info), "EC P-256 · encrypted · the key password opens it");
    const std::string request = Read_File(dir / "north.csr");
    EXPECT_NE(request.find("-----BEGIN CERTIFICATE REQUEST-----"), std::string::npos);
    // openssl req -verify checks the request's own signature, and std::system returns 0 when the
    // command exits 0. This needs openssl on the PATH.
    EXPECT_EQ(
        std::system(("openssl req -in '" + (dir / "north.csr").string() + "' -noout -verify 2>/dev/null").c_str()), 0);

    // A key in the field is replaced only when the user says so.
    Dialogs::Set_Next_Answer(Dialogs::Answer::No);
    rows->Btn_New_Key->click();
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Key")->value()), key);
    EXPECT_EQ(Dialogs::Last_Text(), "The key field is not empty. Replace the key with a new one?");

    // A subject whose CN has an empty value is rejected after the Yes, and the key stays.
    choice->subject = "CN=";
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    rows->Btn_New_Key->click();
    EXPECT_EQ(Dialogs::Last_Text(), "The subject cannot be used: CN=");
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Key")->value()), key);

    choice->type = tls::NewKeyType::Rsa2048;
    // A bare name without CN= is the subject here. The next step shows it is accepted once a save
    // path is given.
    choice->subject = "gw40518-south";
    saveAs.clear();  // the request is not saved: the key stays
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    rows->Btn_New_Key->click();
    EXPECT_EQ(U(Long_Text_Of(*window, "E_TLS_Server_Key")->value()), key);

    // With a path the RSA key replaces the EC key and the request file is written.
    saveAs = Q((dir / "south.csr").string());
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    rows->Btn_New_Key->click();
    EXPECT_EQ(Full(rows->L_Key_Info), "RSA 2048 · encrypted · the key password opens it");
    EXPECT_TRUE(std::filesystem::exists(dir / "south.csr"));
}

// The real dialog runs a modal loop inside newKey. A zero-delay timer fires inside that loop,
// finds the dialog through activeModalWidget and answers it. Index 1 of CB_Key_Type is expected to
// give EcP256.
TEST_F(TlsPanel, TheNewKeyDialogGivesTypeAndSubject) {
    // The program's own dialog, answered once it is up.
    std::optional<TlsPrompts::NewKey> answer;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT inside the lambda only returns from the lambda, so the dialog would stay
        // open.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "New key and certificate signing request");
        dialog->findChild<QComboBox*>("CB_Key_Type")->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>("E_Subject")->setText("CN=gw40518-east");
        dialog->accept();
    });
    answer = TlsPrompts::Current().newKey(window.get(), state);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, tls::NewKeyType::EcP256);
    EXPECT_EQ(answer->subject, "CN=gw40518-east");

    // Rejecting the dialog makes newKey return an empty optional.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_FALSE(TlsPrompts::Current().newKey(window.get(), state));
}

}  // namespace
}  // namespace cs
