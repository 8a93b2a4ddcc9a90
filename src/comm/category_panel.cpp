/*
 * A collapsible panel: a fixed 24-pixel header painted with a gradient, an arrow and the caption,
 * above a body widget that holds the controls. Clicking the header toggles the collapsed state.
 * setBodyHeight and setCollapsed both go through Apply_Height, which shows or hides the body,
 * sizes the panel to the header plus the visible body, and emits heightChanged only when the
 * panel's height really changes. resizeEvent keeps the body as wide as the panel.
 */
#include "comm/category_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "foundation/qt/window_style.h"

namespace cs {
namespace {

// Header colours: the gradient runs from the first colour at the top to the second at the bottom,
// and the third colour draws the line along the header's bottom edge.
const QColor kHeaderTop(255, 255, 255);
const QColor kHeaderBottom(226, 223, 205);
const QColor kHeaderLine(190, 186, 165);

QFont Header_Font() {
    QFont font = Program_Font(8, true);
    font.setPixelSize(15);
    return font;
}

}  // namespace

// The body starts just below the header. Apply_Height runs here so that a new panel, whose body
// height is 0, is exactly one header tall.
CategoryPanel::CategoryPanel(QWidget* parent) : QWidget(parent), body_(new QWidget(this)) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    setPalette(palette);
    body_->move(0, kHeaderHeight);
    setCursor(Qt::ArrowCursor);
    Apply_Height();
}

void CategoryPanel::setCaption(const QString& caption) {
    caption_ = caption;
    // The caption is drawn only in the header, so only that strip is repainted.
    update(0, 0, width(), kHeaderHeight);
}

void CategoryPanel::setBodyHeight(int height) {
    // Returning early on an unchanged height avoids a needless resize and heightChanged signal.
    if (height == bodyHeight_) return;
    bodyHeight_ = height;
    Apply_Height();
}

void CategoryPanel::setCollapsed(bool collapsed) {
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    Apply_Height();
}

void CategoryPanel::Apply_Height() {
    body_->setVisible(!collapsed_);
    // The body is sized even while hidden, so it already has the right size when the panel is
    // expanded.
    body_->resize(width(), bodyHeight_);
    const int height = kHeaderHeight + (collapsed_ ? 0 : bodyHeight_);
    // For example, collapsing a panel with a body height of 100 takes it from 124 to 24 pixels, so
    // it is resized and the signal is emitted. If the height is already right, the group is not
    // told to restack.
    if (height == this->height()) return;
    resize(width(), height);
    emit heightChanged();
}

void CategoryPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    body_->resize(width(), bodyHeight_);
}

void CategoryPanel::mousePressEvent(QMouseEvent* event) {
    // Only a left click in the top 24 pixels toggles the panel; every other click goes to QWidget.
    if (event->button() == Qt::LeftButton && event->position().y() < kHeaderHeight)
        setCollapsed(!collapsed_);
    else
        QWidget::mousePressEvent(event);
}

void CategoryPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect header(0, 0, width(), kHeaderHeight);
    QLinearGradient gradient(header.topLeft(), header.bottomLeft());
    gradient.setColorAt(0, kHeaderTop);
    gradient.setColorAt(1, kHeaderBottom);
    painter.fillRect(header, gradient);
    painter.setPen(kHeaderLine);
    painter.drawLine(0, kHeaderHeight - 1, width() - 1, kHeaderHeight - 1);

    // The expanded / collapsed image: an arrow pointing down or right.
    QStyleOption arrow;
    arrow.initFrom(this);
    // The 12-by-12 arrow sits 6 pixels in and is centred vertically: (24 - 12) / 2 = 6.
    arrow.rect = QRect(6, (kHeaderHeight - 12) / 2, 12, 12);
    arrow.palette.setColor(QPalette::ButtonText, kHeadingGrey);
    arrow.palette.setColor(QPalette::WindowText, kHeadingGrey);
    style()->drawPrimitive(collapsed_ ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown, &arrow,
                           &painter, this);

    painter.setFont(Header_Font());
    painter.setPen(kHeadingGrey);
    // The text starts 24 pixels in, clear of the arrow, which ends at 6 + 12 = 18.
    painter.drawText(header.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

}  // namespace cs
