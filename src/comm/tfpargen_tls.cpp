/*
 * Adds the TLS panel's load buttons, summaries and key-creation button. TFParGen::Create_Fields
 * builds them once, and they reach the window's key, password and certificate editors only through
 * its Line_Edit and Long_Text lookups. Every edit of those four fields, and each Set_Lang, reruns
 * Refresh, which inspects all four together against the current time and rewrites the three
 * summaries. Loading, from a button or from a file dropped on an editor, ends in Load_File_Into,
 * which fills one editor from a PEM file or several from a PKCS#12 file. Create_Key_And_Request
 * needs a key password and writes the new key only after its request file has been saved.
 */
#include "comm/tfpargen_tls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <ctime>

#include "comm/long_text_edit.h"
#include "comm/panel_grid.h"
#include "comm/par_gen_fields.h"
#include "comm/tfpargen.h"
#include "comm/tls_material_ui.h"
#include "foundation/atomic_file.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"

namespace cs {

using namespace panel_grid;

namespace {

constexpr int kLoadCaption = 730;
constexpr int kLoadHint = 731;
constexpr int kNewKeyCaption = 732;
constexpr int kNewKeyHint = 733;
constexpr int kReplaceKeyQuestion = 737;
constexpr int kPasswordFirst = 738;
constexpr int kSaveRequestTitle = 741;
constexpr int kSubjectUnusable = 742;
constexpr int kOpenFilter = 744;
constexpr int kRequestFilter = 745;
// The button spans the label column up to the field column, minus an 8-pixel gap; Set_Lang may
// narrow it to its caption.
constexpr int kLoadButtonWidth = kFieldX - kLabelX - 8;

QPushButton* Add_Button(QWidget* body, int row, int x, int width, const QString& name) {
    auto* button = new QPushButton(body);
    button->setObjectName(name);
    // Without autoDefault, focusing a load button does not make it the dialog's default button for
    // Enter.
    button->setAutoDefault(false);
    button->setGeometry(x, Field_Y(row), width, kFieldHeight + 2);
    return button;
}

QLabel* Add_Info(QWidget* body, int row, const QString& name) {
    auto* label = new QLabel(body);
    label->setObjectName(name);
    label->setGeometry(kFieldX, Field_Y(row) + 3, kFieldWidth, 17);
    return label;
}

}  // namespace

// The window parents this object, so it is deleted with the window; the buttons and summaries are
// children of the panel body.
TlsServerRows::TlsServerRows(TFParGen& window, SharedState& state, QWidget* body)
    : QObject(&window), window_(window), state_(state) {
    Btn_Load_Key = Add_Button(body, tls_panel_row::kKeyInfo, kLabelX, kLoadButtonWidth, QStringLiteral("Btn_Load_Key"));
    L_Key_Info = Add_Info(body, tls_panel_row::kKeyInfo, QStringLiteral("L_Key_Info"));
    Btn_New_Key = Add_Button(body, tls_panel_row::kNewKey, kFieldX, kFieldWidth, QStringLiteral("Btn_New_Key"));
    Btn_Load_Server_Cert = Add_Button(body, tls_panel_row::kServerCertInfo, kLabelX, kLoadButtonWidth,
                                      QStringLiteral("Btn_Load_Server_Cert"));
    L_Server_Cert_Info = Add_Info(body, tls_panel_row::kServerCertInfo, QStringLiteral("L_Server_Cert_Info"));
    Btn_Load_Root_Cert =
        Add_Button(body, tls_panel_row::kRootCertInfo, kLabelX, kLoadButtonWidth, QStringLiteral("Btn_Load_Root_Cert"));
    L_Root_Cert_Info = Add_Info(body, tls_panel_row::kRootCertInfo, QStringLiteral("L_Root_Cert_Info"));

    const std::pair<QPushButton*, LongTextEdit*> loads[] = {
        {Btn_Load_Key, Key()}, {Btn_Load_Server_Cert, Server_Certificate()}, {Btn_Load_Root_Cert, Root_Certificate()}};
    for (const auto& [button, field] : loads) {
        connect(button, &QPushButton::clicked, this, [this, field = field] { Load_Into(field); });
        connect(field, &QPlainTextEdit::textChanged, this, &TlsServerRows::Refresh);
        // Drag and drop events of a scrolling text edit arrive at its viewport, and eventFilter
        // matches the watched viewport to pick the field.
        field->viewport()->installEventFilter(this);
    }
    connect(Key_Password(), &QLineEdit::textChanged, this, &TlsServerRows::Refresh);
    connect(Btn_New_Key, &QPushButton::clicked, this, &TlsServerRows::Create_Key_And_Request);
}

LongTextEdit* TlsServerRows::Key() const { return window_.Long_Text(&ParGen::tlsKey); }
QLineEdit* TlsServerRows::Key_Password() const { return window_.Line_Edit(&ParGen::tlsKeyPassword); }
LongTextEdit* TlsServerRows::Server_Certificate() const { return window_.Long_Text(&ParGen::tlsServerCertificate); }
LongTextEdit* TlsServerRows::Root_Certificate() const { return window_.Long_Text(&ParGen::tlsRootCertificate); }

void TlsServerRows::Set_Lang() {
    for (QPushButton* button : {Btn_Load_Key, Btn_Load_Server_Cert, Btn_Load_Root_Cert}) {
        button->setText(Text(state_, kLoadCaption));
        button->setToolTip(Text(state_, kLoadHint));
    }
    Btn_New_Key->setText(Text(state_, kNewKeyCaption));
    Btn_New_Key->setToolTip(Text(state_, kNewKeyHint));
    // Each load button as wide as its caption, its summary taking the rest of the row.
    for (const auto& [button, info] :
         {std::pair{Btn_Load_Key, L_Key_Info}, std::pair{Btn_Load_Server_Cert, L_Server_Cert_Info},
          std::pair{Btn_Load_Root_Cert, L_Root_Cert_Info}}) {
        // A caption wanting 70 pixels gets a 70-pixel button, and its summary runs from kLabelX+78
        // to the field column's right edge. A longer caption is cut to kLoadButtonWidth.
        const int width = std::min(kLoadButtonWidth, button->sizeHint().width());
        button->resize(width, button->height());
        const int left = kLabelX + width + 8;
        info->setGeometry(left, info->y(), kFieldX + kFieldWidth - left, info->height());
    }
    Refresh();
}

void TlsServerRows::Set_Shown(bool shown) {
    for (QWidget* widget : std::initializer_list<QWidget*>{Btn_Load_Key, L_Key_Info, Btn_New_Key, Btn_Load_Server_Cert,
                                                           L_Server_Cert_Info, Btn_Load_Root_Cert, L_Root_Cert_Info})
        widget->setHidden(!shown);
}

// All four fields are inspected together even when only one changed. The key summary is empty when
// no key was found, and it also serves as its own details.
void TlsServerRows::Refresh() {
    const tls::ServerReport report =
        tls::Inspect_Server({U(Key()->value()), U(Key_Password()->text()), U(Server_Certificate()->value()),
                             U(Root_Certificate()->value())},
                            std::time(nullptr));
    const QString keySummary = report.key.key ? Q(tls::Key_Summary(*report.key.key, state_.Text_Table)) : QString();
    Show_Summary(L_Key_Info, keySummary, keySummary, report.key.findings, state_);
    Show_Summary(L_Server_Cert_Info, Certificate_Field_Summary(report.certificate, state_),
                 Certificate_Field_Details(report.certificate, state_), report.certificate.findings, state_);
    Show_Summary(L_Root_Cert_Info, Certificate_Field_Summary(report.root, state_),
                 Certificate_Field_Details(report.root, state_), report.root.findings, state_);
}

// An empty name means the dialog was cancelled and nothing changes.
void TlsServerRows::Load_Into(LongTextEdit* field) {
    const QString file =
        TlsPrompts::Current().openFile(&window_, Text(state_, kLoadCaption), Text(state_, kOpenFilter));
    if (!file.isEmpty()) Load_File_Into(field, file);
}

void TlsServerRows::Load_File_Into(LongTextEdit* field, const QString& file) {
    const std::optional<LoadedMaterial> loaded = Load_Material_File(&window_, file, state_);
    // Without a result, every field is left as it was.
    if (!loaded) return;
    // A PEM file goes only into the field asked for.
    if (!loaded->pkcs12) {
        field->setValue(loaded->pem);
        return;
    }
    // A PKCS#12 file is the whole server identity: key, its password, certificate and, when there, root.
    const tls::Pkcs12Content& content = *loaded->pkcs12;
    Key()->setValue(Q(content.key));
    Key_Password()->setText(loaded->pkcs12Password);
    Server_Certificate()->setValue(Q(content.certificate));
    // A file without a root keeps the root certificate already entered.
    if (!content.root.empty()) Root_Certificate()->setValue(Q(content.root));
}

// Each cancel or failure returns before the key field is touched. The key is written last, after
// its request is on disk, and the typed password is passed to the key maker.
void TlsServerRows::Create_Key_And_Request() {
    const std::string password = U(Key_Password()->text());
    if (password.empty()) {
        Dialogs::Show_Error(&window_, Text(state_, kPasswordFirst));
        return;
    }
    if (!Key()->value().trimmed().isEmpty() &&
        !Dialogs::Ask(&window_, Text(state_, kReplaceKeyQuestion), Dialogs::Answer::No))
        return;
    const std::optional<TlsPrompts::NewKey> choice = TlsPrompts::Current().newKey(&window_, state_);
    if (!choice) return;
    const std::optional<tls::KeyAndRequest> made =
        tls::Make_Key_And_Request(choice->type, password, U(choice->subject));
    if (!made) {
        // The rejected subject is appended to the message so the user sees what was refused.
        Dialogs::Show_Error(&window_, Text(state_, kSubjectUnusable) + choice->subject);
        return;
    }
    const QString file =
        TlsPrompts::Current().saveFile(&window_, Text(state_, kSaveRequestTitle), Text(state_, kRequestFilter));
    if (file.isEmpty()) return;  // without its request the new key is of no use: nothing changes
    try {
        Write_File_Atomically(Path_From_QString(file), made->request);
    } catch (const UserError& error) {
        Dialogs::Show_Error(&window_, error);
        return;
    }
    Key()->setValue(Q(made->key));
}

// DragEnter and DragMove must be accepted as well, or no Drop follows. Only a dropped file is
// taken, and it loads only on Drop. Returning true keeps the editor from handling that drop
// itself.
bool TlsServerRows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = Dropped_File(drop->mimeData());
    if (file.isEmpty()) return false;  // text is dropped as the editor does it
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        for (LongTextEdit* field : {Key(), Server_Certificate(), Root_Certificate()})
            if (field->viewport() == watched) Load_File_Into(field, file);
    return true;
}

}  // namespace cs
