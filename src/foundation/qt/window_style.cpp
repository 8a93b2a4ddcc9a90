/*
 * Gives the program's windows their common look and sizing. Apply_Window_Style sets background,
 * font and Enter handling, and Fit_Texts widens fixed-placed one-line controls whose text no
 * longer fits. Make_Title_Panel builds the white heading strip with the code and description
 * labels. Fit_Texts can run again after each language change, since it keeps each control's first
 * width.
 */
#include "foundation/qt/window_style.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include "foundation/shared_state.h"

namespace cs {
namespace {

// A push button that is not a dialog's automatic default ignores Enter, which then travels up to its
// window; there it presses the focused button, as on every Windows desktop.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and the keypad's Enter both count; any modifier other than Keypad lets the event
        // pass.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The watched object is the window the filter was installed on, and focusWidget finds its
        // focused child. A hidden or disabled button is not clicked and the event goes on.
        auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget());
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }
};

}  // namespace

QFont Program_Font(int pointSize, bool bold) {
    // The SansSerif hint lets Qt fall back to a similar face where Verdana is not installed.
    QFont font(QStringLiteral("Verdana"), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void Apply_Window_Style(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(Program_Font());
    // The filter is parented to the window, so it is deleted with it.
    window->installEventFilter(new EnterPressesFocusedButton(window));
}

void Set_Text_Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // WindowText is the role labels draw their text with.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

int Width_For_Text(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The style's size hint also holds a smallest width for every button, which must not widen a
        // button whose caption already fits.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // The width is the caption with its '&' mnemonic markers removed (they are not drawn),
        // plus the icon and 4 pixels beside it, plus margin and frame on both sides.
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + picture +
               2 * margin;
    }
    return widget->sizeHint().width();
}

void Fit_Texts(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool oneLineText = qobject_cast<QAbstractButton*>(widget) ||
                                 (label && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty());
        const QWidget* parent = widget->parentWidget();
        // Controls placed by a layout are sized by it and skipped, as are wrapping labels,
        // pictures and empty labels.
        if (!oneLineText || (parent && parent->layout() && parent->layout()->indexOf(widget) >= 0)) continue;
        QVariant designed = widget->property("designedWidth");
        // The width at the first call is kept as designedWidth, so a later language never shrinks
        // a control below it nor leaves it wider than its text needs. With a designed width of 80,
        // a text needing 110 gives 110, and a later text needing 60 gives 80 again.
        if (!designed.isValid()) {
            designed = widget->width();
            widget->setProperty("designedWidth", designed);
        }
        widget->resize(std::max(designed.toInt(), Width_For_Text(widget)), widget->height());
    }
}

QWidget* Make_Title_Panel(QWidget* window, int height, QLabel*& L_SW_Code, QLabel*& L_SW_Desc) {
    auto* panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("P_Title"));
    panel->setGeometry(0, 0, window->width(), height);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);

    L_SW_Code = new QLabel(QString::fromUtf8(SW_Code), panel);
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    L_SW_Code->setFont(Program_Font(24, true));
    Set_Text_Colour(L_SW_Code, kHeadingGrey);
    L_SW_Code->move(12, 4);
    L_SW_Code->adjustSize();

    L_SW_Desc = new QLabel(panel);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    L_SW_Desc->setFont(Program_Font(8, true));
    Set_Text_Colour(L_SW_Desc, kHeadingGrey);
    // The description sits 2 pixels below the code label, whose height adjustSize just set, with
    // 14 pixels kept free on both sides. Its text is left empty here.
    L_SW_Desc->setGeometry(14, L_SW_Code->y() + L_SW_Code->height() + 2, window->width() - 28, 16);
    return panel;
}

}  // namespace cs
