#pragma once
#include <QDialog>

#include "foundation/shared_state.h"

class QLabel;
class QPushButton;

namespace cs {

// About...: the program's name, codes and version, the maker's logo and web address. Its texts are
// fixed: the window is not translated and has no Set_Lang.
class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(SharedState& state, QWidget* parent = nullptr);

    void FormShow();
    void Label4Click();  // Label4 and the logo Image2

    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Btn_OK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The maker's logo, drawn rather than loaded so the program carries no picture files.
QPixmap Draw_Maker_Logo(int width, int height);

}  // namespace cs
