/*
 * Draws each button picture as vector shapes on a transparent square pixmap and returns it as a
 * QIcon. Every helper takes the painter and the side length s and places all its shapes at
 * fractions of s, so one drawing serves any requested size. Draw_Button_Picture picks the helper
 * from the ButtonPicture value. New and Generic share the page drawing, with and without the
 * orange plus.
 */
#include "app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace cs {
namespace {

const QColor kOrange(255, 128, 0);
const QColor kSlate(70, 84, 102);
const QColor kTeal(0, 140, 150);

// A teal disc with a white dot and a white rounded bar below it, leaving a margin of 0.08 s on
// every side.
void Draw_Info(QPainter& p, qreal s) {
    p.setBrush(kTeal);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(s * 0.44, s * 0.22, s * 0.12, s * 0.12));
    p.drawRoundedRect(QRectF(s * 0.44, s * 0.40, s * 0.12, s * 0.38), s * 0.03, s * 0.03);
}

void Draw_Options(QPainter& p, qreal s) {
    // A gear: a toothed ring with a hole.
    QPainterPath gear;
    const QPointF c(s / 2, s / 2);
    const int teeth = 8;
    // The outline has 16 corners that alternate between radius 0.44 s (even i, tooth tops) and
    // 0.33 s (odd i, gaps), each at i·π/8. Each corner is drawn as two points 0.18 radians either
    // side, so every tooth top and gap bottom is a short flat segment. For example, i = 0 gives
    // outer points at −0.18 and +0.18 rad, and i = 1 gives inner points around π/8.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = i * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? s * 0.44 : s * 0.33;
        const QPointF a = c + QPointF(std::cos(angle - 0.18) * r, std::sin(angle - 0.18) * r);
        const QPointF b = c + QPointF(std::cos(angle + 0.18) * r, std::sin(angle + 0.18) * r);
        // The first point starts the subpath. Every later point continues it, so the teeth form
        // one closed ring.
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    // The hole is a second subpath. With the odd-even fill rule below, the area inside both is
    // left unpainted, which makes it a hole rather than a filled disc.
    gear.addEllipse(c, s * 0.13, s * 0.13);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kSlate);
    p.drawPath(gear);
}

void Draw_Close(QPainter& p, qreal s) {
    // A power symbol.
    QPen pen(QColor(200, 40, 40), s * 0.1, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. Starting at 120° and running 300°
    // counter-clockwise ends at 60°, leaving a 60° gap at the top for the vertical stroke drawn
    // next.
    p.drawArc(QRectF(s * 0.18, s * 0.2, s * 0.64, s * 0.64), 120 * 16, 300 * 16);
    p.drawLine(QPointF(s / 2, s * 0.12), QPointF(s / 2, s * 0.48));
}

// A page with its top-right corner cut off. With plus set, an orange cross is centred on the lower
// part of the page.
void Draw_Document(QPainter& p, qreal s, bool plus) {
    QPainterPath page;
    page.moveTo(s * 0.2, s * 0.08);
    page.lineTo(s * 0.62, s * 0.08);
    page.lineTo(s * 0.8, s * 0.26);
    page.lineTo(s * 0.8, s * 0.92);
    page.lineTo(s * 0.2, s * 0.92);
    page.closeSubpath();
    p.setPen(QPen(kSlate, s * 0.05));
    p.setBrush(Qt::white);
    p.drawPath(page);
    if (plus) {
        p.setPen(QPen(kOrange, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.5, s * 0.38), QPointF(s * 0.5, s * 0.74));
        p.drawLine(QPointF(s * 0.32, s * 0.56), QPointF(s * 0.68, s * 0.56));
    }
}

void Draw_Folder(QPainter& p, qreal s) {
    QPainterPath folder;
    folder.moveTo(s * 0.08, s * 0.25);
    folder.lineTo(s * 0.38, s * 0.25);
    folder.lineTo(s * 0.46, s * 0.34);
    folder.lineTo(s * 0.92, s * 0.34);
    folder.lineTo(s * 0.92, s * 0.82);
    folder.lineTo(s * 0.08, s * 0.82);
    folder.closeSubpath();
    p.setPen(QPen(QColor(180, 120, 20), s * 0.04));
    p.setBrush(QColor(250, 200, 80));
    p.drawPath(folder);
}

void Draw_Network(QPainter& p, qreal s) {
    p.setPen(QPen(kSlate, s * 0.06));
    const QPointF hub(s * 0.5, s * 0.5);
    const QPointF ends[] = {{s * 0.18, s * 0.2}, {s * 0.82, s * 0.2}, {s * 0.18, s * 0.8}, {s * 0.82, s * 0.8}};
    for (const QPointF& end : ends) p.drawLine(hub, end);
    p.setBrush(kTeal);
    for (const QPointF& end : ends) p.drawEllipse(end, s * 0.1, s * 0.1);
    p.setBrush(kOrange);
    p.drawEllipse(hub, s * 0.14, s * 0.14);
}

void Draw_Table(QPainter& p, qreal s) {
    p.setPen(QPen(kSlate, s * 0.04));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.1, s * 0.14, s * 0.8, s * 0.72));
    p.setBrush(kTeal);
    // The teal band covers the rectangle's top from 0.14 s to 0.30 s as a header row. The lines
    // below start at the band's bottom edge.
    p.drawRect(QRectF(s * 0.1, s * 0.14, s * 0.8, s * 0.16));
    // Three row lines at 0.44 s, 0.58 s and 0.72 s, evenly spaced by 0.14 s below the header.
    for (int row = 1; row < 4; ++row)
        p.drawLine(QPointF(s * 0.1, s * (0.3 + row * 0.14)), QPointF(s * 0.9, s * (0.3 + row * 0.14)));
    p.drawLine(QPointF(s * 0.36, s * 0.3), QPointF(s * 0.36, s * 0.86));
}

void Draw_Certificate(QPainter& p, qreal s) {
    p.setPen(QPen(kSlate, s * 0.04));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.08, s * 0.14, s * 0.84, s * 0.56));
    p.drawLine(QPointF(s * 0.18, s * 0.3), QPointF(s * 0.6, s * 0.3));
    p.drawLine(QPointF(s * 0.18, s * 0.42), QPointF(s * 0.52, s * 0.42));
    p.setBrush(kOrange);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(s * 0.64, s * 0.62), QPointF(s * 0.6, s * 0.92), QPointF(s * 0.7, s * 0.84),
                             QPointF(s * 0.8, s * 0.92), QPointF(s * 0.76, s * 0.62)}));
    // The seal is drawn after the ribbon so that it covers the ribbon's top edge: its centre at
    // 0.56 s with radius 0.13 s reaches 0.69 s, below the ribbon's top at 0.62 s.
    p.drawEllipse(QPointF(s * 0.7, s * 0.56), s * 0.13, s * 0.13);
}

void Draw_Update(QPainter& p, qreal s) {
    // A device with an arrow going into it.
    p.setPen(QPen(kSlate, s * 0.05));
    p.setBrush(QColor(220, 224, 230));
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.56, s * 0.76, s * 0.32), s * 0.05, s * 0.05);
    p.setBrush(QColor(40, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s * 0.24, s * 0.72), s * 0.05, s * 0.05);
    p.setBrush(kOrange);
    // The arrow's shaft runs from 0.08 s to 0.3 s, and its head tip stops at 0.52 s, just above
    // the device's top at 0.56 s.
    p.drawPolygon(QPolygonF({QPointF(s * 0.42, s * 0.08), QPointF(s * 0.58, s * 0.08), QPointF(s * 0.58, s * 0.3),
                             QPointF(s * 0.72, s * 0.3), QPointF(s * 0.5, s * 0.52), QPointF(s * 0.28, s * 0.3),
                             QPointF(s * 0.42, s * 0.3)}));
}

}  // namespace

QIcon Draw_Button_Picture(ButtonPicture picture, int size) {
    QPixmap pixmap(size, size);
    // The pixmap starts fully transparent, so everything outside the drawn shapes shows the button
    // beneath.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A value outside the enumeration matches no case, draws nothing and yields a transparent
    // icon.
    switch (picture) {
    case ButtonPicture::Info: Draw_Info(p, s); break;
    case ButtonPicture::Options: Draw_Options(p, s); break;
    case ButtonPicture::Close: Draw_Close(p, s); break;
    case ButtonPicture::New: Draw_Document(p, s, true); break;
    case ButtonPicture::Open: Draw_Folder(p, s); break;
    case ButtonPicture::Communication: Draw_Network(p, s); break;
    case ButtonPicture::Variables: Draw_Table(p, s); break;
    case ButtonPicture::Certificates: Draw_Certificate(p, s); break;
    case ButtonPicture::Update: Draw_Update(p, s); break;
    case ButtonPicture::Generic: Draw_Document(p, s, false); break;
    }
    return QIcon(pixmap);
}

}  // namespace cs
