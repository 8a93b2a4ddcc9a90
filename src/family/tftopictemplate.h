#pragma once
#include <QDialog>
#include <string>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace cs {

// "Set Topic": edits one topic or template text of the MQTT window beside the list of keywords a template
// may hold; a double click on a keyword puts it at the cursor.
class TFTopicTemplate : public QDialog, public LangWindow {
    Q_OBJECT
public:
    explicit TFTopicTemplate(SharedState& state, QWidget* parent = nullptr);

    void Set_Lang() override;
    void Set_Text(const std::string& text);
    std::string Text() const;

    void LB_KeywordsDblClick(QListWidgetItem* item);
    void Btn_OKClick() { accept(); }
    // Cancel, Esc and the close box: a text typed since Set_Text is lost only after the discard question.
    void reject() override;

private:
    SharedState& state_;
    std::string given_;  // the text Set_Text put
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_Template = nullptr;
    QLabel* L_Keywords = nullptr;
    QLineEdit* E_Template = nullptr;
    QListWidget* LB_Keywords = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

}  // namespace cs
