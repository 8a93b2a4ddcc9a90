/*
 * Shows the data map in a dialog. DataMapView paints the map, gives a hint per byte and turns a
 * left click into the row that byte holds; TFData_Map hands it the map, lists the findings above
 * it and saves the picture. The map passes from TFData_Map::Set_Map into the view, and
 * Finding_Lines and saving read it back from the view, so the view's map is the state both share.
 * Set_Lang reloads every text and repaints with the map already shown.
 */
#include "tables/data_map_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "tables/iec61850_variables.h"
#include "tables/table_texts.h"

namespace cs {
namespace {

// Builds one finding line: the kind's text, then the singular or plural row word by the number of
// rows, the rows joined by commas, and the bytes as one number or as first, a separator text and
// last. Shared takes the third text, the one used for neither Overlap nor Overrun.
QString Finding_Line(const SharedState& state, const MapFinding& finding) {
    const int kind = finding.kind == FindingKind::Overlap ? 967 : finding.kind == FindingKind::Overrun ? 968 : 973;
    QStringList rows;
    for (const int row : finding.rows) rows << QString::number(row);
    const QString bytes = finding.first == finding.last
                              ? QString::number(finding.first)
                              : QString::number(finding.first) + Text(state, 991) + QString::number(finding.last);
    return Text(state, kind) + QStringLiteral(": ") + Text(state, finding.rows.size() == 1 ? 971 : 974) +
           rows.join(QStringLiteral(", ")) + QStringLiteral(", ") + Text(state, 975) + bytes;
}

}  // namespace

// Starts from an empty map of kIec61850_NByte_IN bytes, so the view has a size and paints a free
// array before any Set_Map.
DataMapView::DataMapView(QWidget* parent) : QWidget(parent), map_(Build_Data_Map({}, {}, kIec61850_NByte_IN)) {
    setObjectName(QStringLiteral("DataMapView"));
    setMouseTracking(true);
    // A fixed size equal to the whole picture lets the scroll area scroll the view rather than
    // squeeze it.
    setFixedSize(sizeHint());
}

void DataMapView::Set_Map(DataMap map, DataMapTexts texts) {
    map_ = std::move(map);
    texts_ = std::move(texts);
    // The line count, and so the height, changes when an overrun appears or goes.
    setFixedSize(sizeHint());
    update();
}

QSize DataMapView::sizeHint() const { return DataMapGeometry(map_).Size(); }

void DataMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint_Data_Map(painter, map_, texts_);
}

void DataMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Row 0 means no variable under the point, and then no signal is sent.
    if (const int row = Row_At(map_, DataMapGeometry(map_), event->position().toPoint())) emit Row_Clicked(row);
}

bool DataMapView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const DataMapGeometry geometry(map_);
    // A hint shows only for bytes inside the array, or past its end when a variable claims them;
    // the blank rest of the last line hides any hint. Passing the cell as the area makes the hint
    // go once the mouse leaves that cell.
    if (const std::optional<int64_t> byte = geometry.Byte_At(help->pos());
        byte && (*byte < map_.size || !map_.Holders(*byte).empty()))
        QToolTip::showText(help->globalPos(), Byte_Description(map_, *byte, texts_), this, geometry.Cell(*byte));
    else
        QToolTip::hideText();
    // Returning true marks every tooltip event as handled, so the base class never shows a tooltip
    // of its own.
    return true;
}

TFData_Map::TFData_Map(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("TFData_Map"));
    Apply_Window_Style(this);
    auto* layout = new QVBoxLayout(this);
    L_Findings = new QLabel(this);
    L_Findings->setObjectName(QStringLiteral("L_Findings"));
    L_Findings->setTextFormat(Qt::RichText);
    L_Findings->setWordWrap(true);
    layout->addWidget(L_Findings);

    // Made without a parent; setWidget hands it to the scroll area.
    view_ = new DataMapView;
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(scroll_, 1);
    connect(view_, &DataMapView::Row_Clicked, this, &TFData_Map::Row_Clicked);

    auto* buttons = new QHBoxLayout;
    Btn_SavePicture = new QPushButton(this);
    Btn_SavePicture->setObjectName(QStringLiteral("Btn_SavePicture"));
    Btn_Close = new QPushButton(this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    // Not auto-default, so Enter in the dialog presses neither button.
    for (QPushButton* button : {Btn_SavePicture, Btn_Close}) button->setAutoDefault(false);
    buttons->addWidget(Btn_SavePicture);
    buttons->addStretch(1);
    buttons->addWidget(Btn_Close);
    layout->addLayout(buttons);
    connect(Btn_SavePicture, &QPushButton::clicked, this, &TFData_Map::Btn_SavePictureClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::close);

    // Wide enough for the whole width of the map, a good part of its height.
    const QSize map = view_->sizeHint();
    // The width fits the map, the layout margins on both sides, a vertical scroll bar and 4
    // pixels; the height shows at most 620 pixels of map plus 110 for the findings and the
    // buttons.
    resize(map.width() + 2 * layout->contentsMargins().left() + scroll_->verticalScrollBar()->sizeHint().width() + 4,
           std::min(map.height(), 620) + 110);
    // Called last, as it needs every widget above; it also fills in the findings.
    Set_Lang();
}

void TFData_Map::Set_Lang() {
    setWindowTitle(Text(state_, 962));
    Btn_SavePicture->setText(Text(state_, 963));
    Btn_Close->setText(Text(state_, 964));
    // The view's hints come from its own event handler, so it carries no fixed tooltip.
    view_->setToolTip(QString());
    scroll_->setToolTip(Text(state_, 990));
    // Repaints with the map already shown, so captions and findings change language without
    // rebuilding the map.
    Set_Map(view_->Map());
}

void TFData_Map::Set_Map(const DataMap& map) {
    // The view holds the map from here on; Finding_Lines reads it back from the view.
    view_->Set_Map(map, Data_Map_Texts(state_));
    // Overlaps and overruns in red, what only informs in black.
    QStringList lines;
    // The label is rich text, so each line is HTML-escaped before it is wrapped in its span.
    for (const FindingLine& line : Finding_Lines())
        lines << (line.fault ? QStringLiteral("<span style=\"color:#c80000; font-weight:bold\">%1</span>")
                             : QStringLiteral("<span>%1</span>"))
                     .arg(line.text.toHtmlEscaped());
    L_Findings->setText(lines.join(QStringLiteral("<br>")));
}

std::vector<TFData_Map::FindingLine> TFData_Map::Finding_Lines() const {
    const DataMap& map = view_->Map();
    std::vector<FindingLine> lines;
    // With no overlap or overrun, a line of its own text leads; Shared findings alone do not keep
    // it out.
    if (!map.Has_Faults()) lines.push_back({Text(state_, 983), false});
    for (const MapFinding& finding : map.findings)
        lines.push_back({Finding_Line(state_, finding), finding.kind != FindingKind::Shared});
    // Rows the compiler skips are listed together on one trailing line.
    if (!map.notCompiled.empty()) {
        QStringList rows;
        for (const MapVariable& var : map.notCompiled)
            rows << Text(state_, 971) + QString::number(var.row) + QStringLiteral(" ") + Q(var.name);
        lines.push_back({Text(state_, 982) + rows.join(QStringLiteral(", ")), false});
    }
    return lines;
}

// The same lines as the label, as plain text without colour, one a line.
QString TFData_Map::Findings_Text() const {
    QStringList lines;
    for (const FindingLine& line : Finding_Lines()) lines << line.text;
    return lines.join(QStringLiteral("\n"));
}

void TFData_Map::Btn_SavePictureClick() {
    const QString png = Text(state_, 987);
    const QString svg = Text(state_, 988);
    QString filter = png;
    const QString file =
        QFileDialog::getSaveFileName(this, Text(state_, 963), QString(), png + QStringLiteral(";;") + svg, &filter);
    if (file.isEmpty()) return;
    // The suffix follows the filter left selected, PNG by default.
    const bool svgChosen = filter == svg;
    const QString suffix = svgChosen ? QStringLiteral(".svg") : QStringLiteral(".png");
    // A name already ending in .png or .svg is kept as typed, whatever the filter;
    // Save_Data_Map_Picture then picks the format from that suffix, so map.png under the SVG
    // filter is written as PNG. A bare map under the SVG filter becomes map.svg.
    Save_Picture(file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
                         file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                     ? file
                     : file + suffix);
}

// True once written; otherwise an error dialog with the reason, and false.
bool TFData_Map::Save_Picture(const QString& file) {
    const QString failure = Save_Data_Map_Picture(view_->Map(), Data_Map_Texts(state_), file);
    if (failure.isEmpty()) return true;
    Dialogs::Show_Error(this, Text(state_, kTextPictureNotSaved) + failure);
    return false;
}

}  // namespace cs
