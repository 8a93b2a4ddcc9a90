/*
 * Qt side of the TLS material: dialogs that ask for files, passwords and a new key, a label that
 * shows a field's summary and findings, and loading a file into PEM or PKCS#12 content. Every
 * question to the user goes through the function members of TlsPrompts::Current(), a single shared
 * instance whose members can be replaced and that Reset puts back to the Qt dialogs of
 * Own_Prompts. Load_Material_File reads the file, lets tls::Form_Of decide its form, asks for a
 * password only for PKCS#12, and reports each failure in a dialog before returning empty.
 */
#include "comm/tls_material_ui.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "foundation/file_read.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

// Text numbers of the shared text table.
constexpr int kPkcs12PasswordTitle = 734;
constexpr int kPkcs12PasswordWrong = 735;
constexpr int kNothingReadable = 736;
constexpr int kKeyTypeLabel = 739;
constexpr int kSubjectLabel = 740;
constexpr int kNewKeyTitle = 746;
constexpr int kCertificateWord = 729;

std::optional<TlsPrompts::NewKey> Ask_New_Key(QWidget* parent, const SharedState& state) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TFNewKeyRequest"));
    dialog.setWindowTitle(Text(state, kNewKeyTitle));
    // Widgets made with the dialog as parent are owned by it and go when the stack-held dialog is
    // destroyed.
    auto* form = new QFormLayout(&dialog);
    auto* type = new QComboBox(&dialog);
    type->setObjectName(QStringLiteral("CB_Key_Type"));
    type->addItems({QStringLiteral("RSA 2048"), QStringLiteral("EC P-256")});
    auto* subject = new QLineEdit(&dialog);
    subject->setObjectName(QStringLiteral("E_Subject"));
    subject->setMinimumWidth(320);
    subject->setPlaceholderText(QStringLiteral("CN=gw40518-north,O=Plant"));
    form->addRow(Text(state, kKeyTypeLabel), type);
    form->addRow(Text(state, kSubjectLabel), subject);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Index 0 is the first item added above, RSA 2048; any other index means EC P-256. The subject
    // is passed on unparsed.
    return TlsPrompts::NewKey{type->currentIndex() == 0 ? tls::NewKeyType::Rsa2048 : tls::NewKeyType::EcP256,
                              subject->text()};
}

TlsPrompts Own_Prompts() {
    TlsPrompts prompts;
    prompts.openFile = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };
    prompts.saveFile = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, QStringLiteral("request.csr"), filter);
    };
    // Cancel gives an empty result; OK with nothing typed gives an empty password, which a PKCS#12
    // file may legitimately have.
    prompts.password = [](QWidget* parent, const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, title, QLineEdit::Password, QString(), &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    prompts.newKey = Ask_New_Key;
    return prompts;
}

}  // namespace

TlsPrompts& TlsPrompts::Current() {
    // Built once, on first use, and shared by every caller.
    static TlsPrompts prompts = Own_Prompts();
    return prompts;
}

// Replaces every member, undoing any prompt that was swapped in.
void TlsPrompts::Reset() { Current() = Own_Prompts(); }

void Show_Summary(QLabel* label, const QString& summary, const QString& details,
                  const std::vector<tls::Finding>& findings, const SharedState& state) {
    // The first finding leads, so that a cut line still says what is wrong.
    QString line = summary;
    QString tip = details;
    for (const tls::Finding& finding : findings) {
        const QString text = Q(finding.text.Render(state.Text_Table));
        // With findings A and B the line reads "A — summary" (A alone when the summary is empty);
        // the tooltip is the details, then one Finding_Line per finding.
        if (&finding == &findings.front()) line = text + (line.isEmpty() ? QString() : QStringLiteral(" — ") + line);
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + Q(tls::Finding_Line(finding, state.Text_Table));
    }
    const std::optional<tls::Severity> worst = tls::Worst(findings);
    label->setStyleSheet(!worst
                             ? QString()
                             : QStringLiteral("color: %1;")
                                   .arg(QLatin1String(*worst == tls::Severity::Error ? kErrorColour : kWarningColour)));
    label->setProperty("severity", !worst                           ? QString()
                                   : *worst == tls::Severity::Error ? QStringLiteral("error")
                                                                    : QStringLiteral("warning"));
    // The unshortened line is kept as a property because the label text below may be cut.
    label->setProperty("fullText", line);
    // Shortened to the label's width at the time of the call; a later resize does not redo it.
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, label->width()));
    label->setToolTip(tip);
}

QString Certificate_Field_Summary(const tls::CertificateField& field, const SharedState& state) {
    if (field.chain.empty()) return {};
    QString summary = Q(tls::Certificate_Summary(field.chain.front(), state.Text_Table));
    // A chain of three shows the leaf's summary followed by " (+2)".
    if (field.chain.size() > 1) summary += QStringLiteral(" (+%1)").arg(field.chain.size() - 1);
    return summary;
}

QString Certificate_Field_Details(const tls::CertificateField& field, const SharedState& state) {
    QString details;
    for (size_t i = 0; i < field.chain.size(); ++i) {
        // A single certificate gets no heading; in a chain, each one gets the certificate word
        // with "1/3", "2/3" and so on.
        if (field.chain.size() > 1)
            details += Text(state, kCertificateWord) + QStringLiteral("%1/%2\n").arg(i + 1).arg(field.chain.size());
        details += Q(tls::Certificate_Details(field.chain[i], state.Text_Table)) + QStringLiteral("\n");
    }
    // trimmed drops the newline added after the last certificate.
    return details.trimmed();
}

QString Dropped_File(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    // The first local file among the dropped URLs is taken; remote URLs are ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

std::optional<LoadedMaterial> Load_Material_File(QWidget* parent, const QString& file, const SharedState& state) {
    std::string bytes;
    try {
        // Read errors come as UserError and are shown as such.
        bytes = Read_Whole_File(Path_From_QString(file));
    } catch (const UserError& error) {
        Dialogs::Show_Error(parent, error);
        return std::nullopt;
    }
    const QString name = QFileInfo(file).fileName();
    LoadedMaterial loaded;
    if (tls::Form_Of(bytes) == tls::FileForm::Pkcs12) {
        // Only PKCS#12 asks for a password; cancelling returns empty without any message.
        const std::optional<QString> password =
            TlsPrompts::Current().password(parent, Text(state, kPkcs12PasswordTitle));
        if (!password) return std::nullopt;
        loaded.pkcs12 = tls::Open_Pkcs12(bytes, password->toStdString());
        if (!loaded.pkcs12) {
            // A password that does not open the file is reported with the file name, and nothing
            // is loaded.
            Dialogs::Show_Error(parent, Text(state, kPkcs12PasswordWrong) + name);
            return std::nullopt;
        }
        // The password is kept with the content because Open_Pkcs12 encrypted the key with it.
        loaded.pkcs12Password = *password;
        return loaded;
    }
    // PEM text passes unchanged and DER is converted; anything else is reported as unreadable.
    const std::optional<std::string> pem = tls::File_To_Pem(bytes);
    if (!pem) {
        Dialogs::Show_Error(parent, Text(state, kNothingReadable) + name);
        return std::nullopt;
    }
    loaded.pem = QString::fromUtf8(pem->data(), static_cast<qsizetype>(pem->size()));
    return loaded;
}

}  // namespace cs
