/*
 * Builds the About dialog from labels at fixed positions, a logo drawn by Draw_Maker_Logo and an
 * OK button that accepts. FormShow fills the description, code and version labels on each show,
 * resizes them and then fixes the dialog's size again. Label4 and the logo react to a mouse
 * release through the dialog's event filter, which opens the home page derived from Vendor_Site.
 */
#include "app/tfabout.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

#include "app/version_check.h"
#include "app/version_request.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"

namespace cs {
namespace {

// The dialog's fixed size, set at construction and again after FormShow resizes its labels.
constexpr int kClientWidth = 425;
constexpr int kClientHeight = 148;

}  // namespace

QPixmap Draw_Maker_Logo(int width, int height) {
    QPixmap logo(width, height);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);

    // An orange rounded badge with a white "K" built from strokes, the maker's name below it.
    const int badge = std::min(width, height - 22);
    // The badge is a square whose side is the width or the height less 22, whichever is smaller.
    // It is centred across and starts 2 from the top, leaving the bottom 18 for the caption; 104 x
    // 96 gives a badge of 74 starting 15 from the left.
    const QRectF square((width - badge) / 2.0, 2, badge, badge);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0, QColor(255, 160, 40));
    fill.setColorAt(1, kPressedColour.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, badge * 0.18, badge * 0.18);

    // The stroke width grows with the badge: 13 % of 74 is about 9.6.
    QPen stroke(Qt::white, badge * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(stroke);
    const double left = square.left() + badge * 0.32;
    const double top = square.top() + badge * 0.22;
    const double bottom = square.bottom() - badge * 0.22;
    const double middle = (top + bottom) / 2;
    const double right = square.right() - badge * 0.26;
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    QPainterPath arms;
    arms.moveTo(right, top);
    arms.lineTo(left + badge * 0.04, middle);
    arms.lineTo(right, bottom);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arms);

    painter.setPen(kHeadingGrey);
    painter.setFont(Program_Font(9, true));
    painter.drawText(QRectF(0, height - 18, width, 18), Qt::AlignCenter, QStringLiteral("KORVALEN"));
    return logo;
}

TFAbout::TFAbout(SharedState&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(kClientWidth, kClientHeight);
    Apply_Window_Style(this);

    // Each label takes its object name, the program font and its place, then shrinks to fit its
    // text.
    const auto label = [this](const char* name, const QString& text, int left, int top, bool bold = false) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(Program_Font(8, bold));
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    Image2 = label("Image2", QString(), 12, 10);
    Image2->setPixmap(Draw_Maker_Logo(104, 96));
    // The label was created without text, so it is sized to the logo only here.
    Image2->resize(104, 96);
    Label1 = label("Label1", QStringLiteral("Software Montavor "), 136, 12, true);
    Label2 = label("Label2", QString(), 136, 30, true);
    Label6 = label("Label6", QStringLiteral("Software Code : "), 136, 56);
    Label9 = label("Label9", QString(), 250, 56, true);
    Label3 = label("Label3", QStringLiteral("Version :"), 136, 74);
    Label10 = label("Label10", QString(), 250, 74, true);
    Label8 = label("Label8", QStringLiteral("Document Code :"), 136, 92);
    Label12 = label("Label12", QString(), 250, 92, true);
    Label4 = label("Label4", QUrl(Vendor_Site()).host(), 12, 122, true);
    Set_Text_Colour(Label4, kHeadingGrey);
    // QLabel has no click signal, so these two labels are watched by eventFilter instead.
    for (QLabel* clickable : {Label4, Image2}) {
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->installEventFilter(this);
    }

    Btn_OK = new QPushButton(QStringLiteral("OK"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(338, 114, 75, 25);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFAbout::FormShow() {
    Label2->setText(QString::fromUtf8(SW_Desc));
    Label9->setText(QString::fromUtf8(SW_Code));
    Label10->setText(QString::fromUtf8(SW_Version));
    Label12->setText(QStringLiteral("UM40518"));
    // The values vary in length, so each label is fitted to its new text before the size is fixed
    // again.
    for (QLabel* value : {Label2, Label9, Label10, Label12}) value->adjustSize();
    setFixedSize(kClientWidth, kClientHeight);
}

void TFAbout::Label4Click() { QDesktopServices::openUrl(QUrl(Q(Home_Page_Url(U(Vendor_Site()))))); }

bool TFAbout::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the release, so the link opens and the label itself sees nothing.
    if ((watched == Label4 || watched == Image2) && event->type() == QEvent::MouseButtonRelease) {
        Label4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cs
