/*
 * Draws StepButton itself: a rounded face whose fill follows the pressed, hover and framed states,
 * and a focus ring after keyboard navigation. The icon then sits at the left padding with the
 * caption after it, or alone and centred when there is no caption. Width_For_Text adds up the same
 * paddings, so a button sized by it shows the whole caption.
 */
#include "app/step_button.h"

#include <QPainter>
#include <QStyleOption>

#include "foundation/qt/window_style.h"

namespace cs {
namespace {

const QColor kFace(252, 252, 248);
const QColor kHotTrack(255, 236, 214);
const QColor kFrame(190, 190, 180);
constexpr int kPadding = 6;

}  // namespace

StepButton::StepButton(bool framed, QWidget* parent) : QPushButton(parent), framed_(framed) {
    setAttribute(Qt::WA_Hover);
}

int StepButton::Width_For_Text() const {
    // A 16-pixel icon and a caption 60 pixels wide give 6 + 16 + 6 + 60 + 6 + 2 = 96.
    return kPadding + iconSize().width() + kPadding + fontMetrics().horizontalAdvance(text()) + kPadding + 2;
}

bool StepButton::Shows_Focus() const {
    QStyleOptionButton option;
    option.initFrom(this);
    // Both flags are needed, so focus given by a mouse click draws no ring.
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

void StepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel antialiased border on pixel centres inside the
    // widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Pressed wins over hover, and hover over the framed face; an unframed button at rest shows no
    // face.
    const QColor fill = isDown() ? kPressedColour : underMouse() ? kHotTrack : framed_ ? kFace : Qt::transparent;
    painter.setPen(framed_ ? QPen(hasFocus() ? kHeadingGrey : kFrame) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, framed_ ? 3 : 4, framed_ ? 3 : 4);
    if (Shows_Focus()) {
        // The same cue the style gives every other button once the keyboard moved the focus.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
    }

    const QSize picture = iconSize();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    if (text().isEmpty()) {
        icon().paint(&painter, QRect(QPoint(0, 0), size()), Qt::AlignCenter, mode);
        return;
    }
    // The icon is centred vertically: a 30-pixel-high button with a 16-pixel icon puts it 7 from
    // the top.
    const QRect pictureArea(kPadding, (height() - picture.height()) / 2, picture.width(), picture.height());
    icon().paint(&painter, pictureArea, Qt::AlignCenter, mode);
    const QRect textArea = rect().adjusted(pictureArea.right() + kPadding, 0, -kPadding, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace cs
