/*
 * Declares the dialog for a new configuration's name: a line edit with OK and Cancel buttons,
 * three labels, the LangWindow Set_Lang hook for its texts and a reference to the program's shared
 * state.
 */
#pragma once
#include <QDialog>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cs {

// Asks for the name of a new configuration and creates its folder.
class TFNew_Project : public QDialog, public LangWindow {
    Q_OBJECT
public:
    explicit TFNew_Project(SharedState& state, QWidget* parent = nullptr);

    void FormShow();
    void Set_Lang() override;
    void Btn_OKClick();

    QLineEdit* E_New_Proj = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Held by reference, so the SharedState must outlive the dialog.
    SharedState& state_;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* Label1 = nullptr;
};

}  // namespace cs
