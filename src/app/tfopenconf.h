#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace cs {

// Lists the configurations under PROJECTS and lets the user pick one.
class TFOpenConf : public QDialog, public LangWindow {
    Q_OBJECT
public:
    explicit TFOpenConf(SharedState& state, QWidget* parent = nullptr);

    void FormShow();
    void Set_Lang() override;
    void ListBox1Click(int row);

    // The name chosen in the list; empty when the list is empty.
    std::string Name_Conf;

    QListWidget* ListBox1 = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SharedState& state_;
    std::vector<std::string> names_;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* Label1 = nullptr;
};

}  // namespace cs
