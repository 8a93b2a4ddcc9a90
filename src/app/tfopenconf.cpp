/*
 * Builds a dialog that lists the configuration names found under the shared projects path and
 * records the user's pick in Name_Conf, for the caller to read after the dialog is accepted. Each
 * showing reloads the list through FormShow, so folders added or removed in the meantime appear. A
 * change of selection reaches ListBox1Click, which maps the row back to names_. Double-click and
 * OK both accept and Cancel rejects; the dialog itself opens nothing. Texts come from the shared
 * text table through Set_Lang, which the constructor calls once and a language switch calls again.
 */
#include "app/tfopenconf.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/projects.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"

namespace cs {

TFOpenConf::TFOpenConf(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("TFOpenConf"));
    resize(377, 351);
    setMinimumSize(300, 240);
    Apply_Window_Style(this);

    auto* title = Make_Title_Panel(this, 60, L_SW_Code, L_SW_Desc);
    title->setFixedHeight(60);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));

    // The list grows with the window; the buttons keep to its right edge.
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(ListBox1, 1, 0, 3, 1);
    grid->addWidget(Btn_OK, 1, 1);
    grid->addWidget(Btn_Cancel, 2, 1);
    // Row 3 is an empty spacer below the buttons that takes the spare height, and column 0 takes
    // the spare width, so the buttons stay at the top.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(title);
    auto* body = new QWidget(this);
    body->setLayout(grid);
    page->addWidget(body, 1);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFOpenConf::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFOpenConf::FormShow() {
    // names_ is kept in step with the list rows, so a row index is also an index into names_.
    names_ = Load_Existing_Configuration(state_.Projects_Path);
    Name_Conf.clear();
    // Signals are blocked while the list is refilled, so clear() and addItem do not report rows of
    // a half-built list; Name_Conf is set only by the setCurrentRow below.
    ListBox1->blockSignals(true);
    ListBox1->clear();
    for (const std::string& name : names_) ListBox1->addItem(Q(name));
    ListBox1->blockSignals(false);
    // Preselects the configuration already open, else the first one; with no names no row is set
    // and Name_Conf stays empty.
    const int open = Search_Open_Conf(names_, Open_Configuration_Name(state_));
    if (open >= 0)
        ListBox1->setCurrentRow(open);
    else if (!names_.empty())
        ListBox1->setCurrentRow(0);
}

void TFOpenConf::ListBox1Click(int row) {
    // No row chosen: no name, so OK opens nothing.
    Name_Conf = row >= 0 && row < static_cast<int>(names_.size()) ? names_[static_cast<size_t>(row)] : std::string();
}

void TFOpenConf::Set_Lang() {
    setWindowTitle(Text(state_, 200));
    L_SW_Desc->setText(Text(state_, 201));
    Label1->setText(Text(state_, 202));
    ListBox1->setToolTip(Text(state_, 205));
    Btn_OK->setText(Text(state_, 203));
    Btn_OK->setToolTip(Text(state_, 206));
    Btn_Cancel->setText(Text(state_, 204));
    Btn_Cancel->setToolTip(Text(state_, 207));
}

}  // namespace cs
