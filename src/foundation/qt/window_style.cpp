#include "foundation/qt/window_style.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "foundation/shared_state.h"

namespace cs {

QFont Program_Font(int pointSize, bool bold) {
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
    L_SW_Code->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
    L_SW_Code->move(12, 4);
    L_SW_Code->adjustSize();

    L_SW_Desc = new QLabel(panel);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    L_SW_Desc->setFont(Program_Font(8, true));
    L_SW_Desc->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
    L_SW_Desc->setGeometry(14, L_SW_Code->y() + L_SW_Code->height() + 2, window->width() - 28, 16);
    return panel;
}

}  // namespace cs
