/*
 * Sets up the TableWindow for the table of known server certificates, with per-row inspection
 * reports that the certificate column draws in place of the PEM text. Each model reset, edit,
 * insert or removal rebuilds reports_ from grid 0 at the current time. The delegate asks the
 * window for a row's lines and tooltip details, both derived from that row's report. A certificate
 * file can be loaded into the current row with the Load button or dropped onto a row of the grid.
 * Both paths write the PEM through the model so the reports refresh.
 */
#include "tables/tftls_server_known_cert.h"

#include <QApplication>
#include <QDropEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <ctime>

#include "comm/tls_material_ui.h"
#include "foundation/qt/qt_text.h"
#include "tables/grid_delegates.h"
#include "tables/grid_model.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

constexpr int kLoadCaption = 730;
constexpr int kLoadHint = 850;
constexpr int kOpenFilter = 744;

// The certificate column: a filled cell shows its certificate's summary and findings rather than the
// PEM text; the editor still opens on the text.
class CertificateCellDelegate : public MultiLineDelegate {
public:
    CertificateCellDelegate(GridView& view, const TFTLS_Server_Known_Cert& window)
        : MultiLineDelegate(view), window_(window) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Model rows count from 0, while the window's rows start at 1 under the header row.
        const QStringList lines = window_.Cell_Lines(index.row() + 1);
        // No lines means the row has no report, and the cell paints as ordinary text.
        if (lines.isEmpty()) {
            MultiLineDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the background, selection and focus with the text cleared, and the lines
        // are drawn over them.
        QStyleOptionViewItem blank = option;
        initStyleOption(&blank, index);
        blank.text.clear();
        Style_Of(option)->drawControl(QStyle::CE_ItemViewItem, &blank, painter, option.widget);
        // Not null here, because non-empty lines come only from a report.
        const tls::KnownReport* report = window_.Report(index.row() + 1);
        painter->save();
        const QRect area = option.rect.adjusted(4, 2, -4, -2);
        const int lineHeight = option.fontMetrics.height();
        for (int i = 0; i < lines.size() && (i + 1) * lineHeight <= area.height() + 2; ++i) {
            QColor colour = option.palette.color(QPalette::Text);
            if (i > 0 || report->certificate.chain.empty())
                colour = QColor(QLatin1String(
                    tls::Worst(report->certificate.findings) == tls::Severity::Error ? kErrorColour : kWarningColour));
            QFont font = option.font;
            font.setBold(i == 0 && !report->certificate.chain.empty());
            painter->setFont(font);
            painter->setPen(colour);
            const QRect line(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
            // A line that is too wide is cut with an ellipsis on the right.
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(font).elidedText(lines[i], Qt::ElideRight, line.width()));
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Only tooltips with details are taken over; other help events, and rows without a report,
        // go to the base delegate.
        const QString details = window_.Cell_Details(index.row() + 1);
        if (event->type() != QEvent::ToolTip || details.isEmpty())
            return MultiLineDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), details, view);
        return true;
    }

private:
    static QStyle* Style_Of(const QStyleOptionViewItem& option) {
        return option.widget ? option.widget->style() : QApplication::style();
    }
    const TFTLS_Server_Known_Cert& window_;
};

}  // namespace

TFTLS_Server_Known_Cert::TFTLS_Server_Known_Cert(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = TLS_Known_Cert_Schema(),
                                    .file = TLS_Known_Cert_File,
                                    .caption = 800,
                                    .description = 801,
                                    .firstButtonCaption = 802,
                                    .firstButtonHint = 808,
                                    .clientWidth = 800,
                                    .clientHeight = 337},
                  parent) {
    setObjectName(QStringLiteral("TFTLS_Server_Known_Cert"));
    View().setItemDelegateForColumn(kCertCertificate, new CertificateCellDelegate(View(), *this));
    // The filter below handles drags over the cells, and accepting drops on the viewport lets them
    // arrive there.
    View().viewport()->installEventFilter(this);
    View().viewport()->setAcceptDrops(true);

    // Beside the six buttons of the band, at its right end.
    if (auto* band = findChild<QWidget*>(QStringLiteral("P_Button"))) {
        Btn_LoadCert = new QPushButton(band);
        Btn_LoadCert->setObjectName(QStringLiteral("Btn_LoadCert"));
        Btn_LoadCert->setAutoDefault(false);
        const QPushButton* last = band->findChild<QPushButton*>(QStringLiteral("Btn_PasteRow"));
        // The button starts 14 pixels right of Paste Row and stretches to 8 pixels from the band's
        // right end.
        const int left = last->geometry().right() + 14;
        Btn_LoadCert->setGeometry(left, last->y(), band->width() - 8 - left, last->height());
        connect(Btn_LoadCert, &QPushButton::clicked, this, &TFTLS_Server_Known_Cert::Btn_LoadCertClick);
    }
    Set_Lang();
    // Connected after Set_Lang; until one of these signals arrives, reports_ is empty and every
    // cell paints as plain text.
    GridModel& model = Model();
    connect(&model, &GridModel::modelReset, this, &TFTLS_Server_Known_Cert::Refresh_Reports);
    connect(&model, &GridModel::dataChanged, this, &TFTLS_Server_Known_Cert::Refresh_Reports);
    connect(&model, &GridModel::rowsInserted, this, &TFTLS_Server_Known_Cert::Refresh_Reports);
    connect(&model, &GridModel::rowsRemoved, this, &TFTLS_Server_Known_Cert::Refresh_Reports);
}

void TFTLS_Server_Known_Cert::Set_Lang() {
    TableWindow::Set_Lang();
    if (!Btn_LoadCert) return;  // the engine's own texts, set while the window is being made
    Btn_LoadCert->setText(Text(state_, kLoadCaption));
    Btn_LoadCert->setToolTip(Text(state_, kLoadHint));
    View().viewport()->update();  // the cells' summaries and findings are in the table's words
}

void TFTLS_Server_Known_Cert::Refresh_Reports() {
    // The current time goes into the inspection, so any result that depends on it reflects the
    // last change of the grid.
    reports_ = tls::Inspect_Known(Known_Cert_Rows(Data().Grid(0)), std::time(nullptr));
}

const tls::KnownReport* TFTLS_Server_Known_Cert::Report(int row) const {
    // A linear search by window row; it returns null for a row without a report.
    for (const tls::KnownReport& report : reports_)
        if (report.row == row) return &report;
    return nullptr;
}

QStringList TFTLS_Server_Known_Cert::Cell_Lines(int row) const {
    const tls::KnownReport* report = Report(row);
    if (!report) return {};
    QStringList lines;
    // Summary lines come first, and only when there is a chain, then one line per finding; the
    // delegate's colours depend on this order.
    if (!report->certificate.chain.empty()) lines << Certificate_Field_Summary(report->certificate, state_);
    for (const tls::Finding& finding : report->certificate.findings) lines << Q(finding.text.Render(state_.Text_Table));
    return lines;
}

QString TFTLS_Server_Known_Cert::Cell_Details(int row) const {
    const tls::KnownReport* report = Report(row);
    if (!report) return {};
    QString details = Certificate_Field_Details(report->certificate, state_);
    for (const tls::Finding& finding : report->certificate.findings)
        details +=
            (details.isEmpty() ? QString() : QStringLiteral("\n")) + Q(tls::Finding_Line(finding, state_.Text_Table));
    return details;
}

void TFTLS_Server_Known_Cert::Btn_LoadCertClick() {
    View().Commit_Edit();
    const QString file = TlsPrompts::Current().openFile(this, Text(state_, kLoadCaption), Text(state_, kOpenFilter));
    // Nothing happens when the returned name is empty.
    if (!file.isEmpty()) Load_File_Into_Row(View().Current_Row(), file);
}

void TFTLS_Server_Known_Cert::Load_File_Into_Row(int row, const QString& file) {
    const std::optional<LoadedMaterial> loaded = Load_Material_File(this, file, state_);
    // Without material the row is left unchanged.
    if (!loaded) return;
    QString pem = loaded->pem;
    if (loaded->pkcs12) {
        // A client's identity file: its own certificate is the one the converter is to know.
        const std::string& chain = loaded->pkcs12->certificate;
        // The marker is 25 characters long, so end + 26 keeps the first certificate up to its
        // marker plus the one character after it; substr stops at the string's end when there is
        // no such character, and without a marker the whole chain is kept.
        const size_t end = chain.find("-----END CERTIFICATE-----");
        pem = Q(end == std::string::npos ? chain : chain.substr(0, end + 26));
    }
    // Written through the model, so dataChanged rebuilds the reports and the cell shows the new
    // certificate's summary.
    Model().setData(Model().Cell_Index(row, kCertCertificate), pem, Qt::EditRole);
    View().Set_Current_Cell(row, kCertCertificate);
}

bool TFTLS_Server_Known_Cert::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Other objects and other events go to the base handler.
    if (watched != View().viewport() || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return TableWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = Dropped_File(drop->mimeData());
    // Drags that carry no usable file are left to the base handler.
    if (file.isEmpty()) return TableWindow::eventFilter(watched, event);
    // Accepting on enter and move, as well as on drop, is what lets the drop happen.
    drop->acceptProposedAction();
    // Only the drop loads the file; the target is the row under the pointer, or the current row
    // when the pointer is over no cell.
    if (type == QEvent::Drop) {
        const QModelIndex at = View().indexAt(drop->position().toPoint());
        Load_File_Into_Row(at.isValid() ? at.row() + 1 : View().Current_Row(), file);
    }
    // Returning true keeps the view's own drag handling from running.
    return true;
}

}  // namespace cs
