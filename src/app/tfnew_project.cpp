/*
 * Asks for the name of a new configuration. Enter in the field and OK both run Btn_OKClick, which
 * lets Create_Project check the name, create the folder and open it. A refusal shows the text
 * whose number Create_Project returned and keeps the dialog open; success accepts it. The field is
 * emptied and focused on each show.
 */
#include "app/tfnew_project.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/projects.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"

namespace cs {

TFNew_Project::TFNew_Project(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("TFNew_Project"));
    setFixedSize(331, 162);
    Apply_Window_Style(this);
    // The title panel takes the top 60 pixels, and the other widgets start below it.
    Make_Title_Panel(this, 60, L_SW_Code, L_SW_Desc);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 72, 300, 16);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    E_New_Proj->setGeometry(16, 92, 299, 22);
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(154, 126, 75, 25);
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(240, 126, 75, 25);
    // Enter in the name field is the one way to confirm by keyboard; the buttons must not also react.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);

    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFNew_Project::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The field is emptied on every show, so a name from an earlier opening is never offered again.
void TFNew_Project::FormShow() {
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void TFNew_Project::Set_Lang() {
    setWindowTitle(Text(state_, 100));
    L_SW_Desc->setText(Text(state_, 101));
    Label1->setText(Text(state_, 102));
    Btn_OK->setText(Text(state_, 103));
    Btn_Cancel->setText(Text(state_, 104));
    E_New_Proj->setToolTip(Text(state_, 108));
    Btn_OK->setToolTip(Text(state_, 109));
    Btn_Cancel->setToolTip(Text(state_, 110));
    Fit_Texts(this);
}

void TFNew_Project::Btn_OKClick() {
    // An empty name gives 107, "nul.txt" gives 105, and a name whose folder exists in another
    // letter case gives 106.
    const int refusal = Create_Project(state_, U(E_New_Proj->text()));
    if (refusal != 0) {
        Dialogs::Show_Error(this, Text(state_, refusal));
        return;
    }
    accept();
}

}  // namespace cs
