/*
 * Builds the fixed-size Set Topic dialog: a line edit for the text beside the list of MQTT
 * template keywords, where a double click inserts the keyword at the cursor. Set_Text records the
 * given text so reject can ask before discarding edits, OK accepts, and the caller reads Text
 * afterwards.
 */
#include "family/tftopictemplate.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "family/mqtt_template.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/placed_control.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"

namespace cs {

TFTopicTemplate::TFTopicTemplate(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("TFTopicTemplate"));
    setFixedSize(600, 300);
    Apply_Window_Style(this);
    Make_Title_Panel(this, 64, L_SW_Code, L_SW_Desc);
    L_Template = Place<QLabel>(this, "L_Template", 10, 74, 380, 18);
    E_Template = Place<QLineEdit>(this, "E_Template", 10, 94, 380, 24);
    L_Keywords = Place<QLabel>(this, "L_Keywords", 400, 74, 190, 18);
    LB_Keywords = Place<QListWidget>(this, "LB_Keywords", 400, 94, 190, 150);
    // The keyword list is filled once, here, from MQTT_Template_Keywords.
    for (const std::string& keyword : MQTT_Template_Keywords()) LB_Keywords->addItem(Q(keyword));
    Btn_OK = Place<QPushButton>(this, "Btn_OK", 10, 262, 100, 28);
    Btn_Cancel = Place<QPushButton>(this, "Btn_Cancel", 116, 262, 100, 28);
    connect(LB_Keywords, &QListWidget::itemDoubleClicked, this, &TFTopicTemplate::LB_KeywordsDblClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFTopicTemplate::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Set_Lang runs last because it sets text on every control placed above.
    Set_Lang();
}

void TFTopicTemplate::Set_Lang() {
    setWindowTitle(cs::Text(state_, 3600));
    L_SW_Desc->setText(cs::Text(state_, 3601));
    L_Template->setText(cs::Text(state_, 3602));
    L_Keywords->setText(cs::Text(state_, 3603));
    Btn_OK->setText(cs::Text(state_, 3604));
    Btn_Cancel->setText(cs::Text(state_, 3605));
    Btn_OK->setToolTip(cs::Text(state_, 3606));
    Btn_Cancel->setToolTip(cs::Text(state_, 3607));
    LB_Keywords->setToolTip(cs::Text(state_, 3608));
}

void TFTopicTemplate::Set_Text(const std::string& text) {
    given_ = text;
    E_Template->setText(Q(text));
}

void TFTopicTemplate::reject() {
    // Unchanged text closes at once; changed text closes only when the discard question is
    // answered yes, else the dialog stays open with the edits.
    if (Text() != given_ && !Dialogs::Ask_Discard_Changes(this)) return;
    QDialog::reject();
}

std::string TFTopicTemplate::Text() const { return U(E_Template->text()); }

void TFTopicTemplate::LB_KeywordsDblClick(QListWidgetItem* item) {
    if (!item) return;
    // QLineEdit::insert replaces any selected text; focus goes back to the edit so typing can
    // continue.
    E_Template->insert(item->text());
    E_Template->setFocus();
}

}  // namespace cs
