#pragma once
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace cs {

class VersionRequest;

// The language files offered in the options window: regular files "*.lng" directly in `folder` that are
// not read-only (the owner's write permission is set), sorted without regard to letter case.
std::vector<std::string> List_Language_Files(const std::filesystem::path& folder);

// Six languages per page; no files gives no pages.
inline constexpr int kLanguagesPerPage = 6;
inline int Lang_Page_Count(size_t languages) { return static_cast<int>((languages + 5) / kLanguagesPerPage); }

// Software options: the language (switched for every window at once), the internet and update-check
// options, the table-editor options and a version check on demand.
class TFSoftOptions : public QDialog, public LangWindow {
    Q_OBJECT
public:
    explicit TFSoftOptions(SharedState& state, QWidget* parent = nullptr);

    void FormShow();
    void Set_Lang() override;
    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(QPushButton* sender);  // Btn_Next and Btn_Prev
    void LangClick(int slot);                 // slot 1..6 of the page shown (flag or name)
    void CB_En_ConClick();                    // every check box
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString& link);
    void Btn_OKClick();

    // Asks the download server whether a newer configurator exists; `done(newer)` follows when the answer
    // arrives, unless `receiver` has gone. A check asked for while one runs shares that one's answer.
    void Check_Version(QObject* receiver, std::function<void(bool newer)> done);
    VersionRequest& Version_Request() { return *request_; }

    // Re-applies the texts to every window of the program (the main window's Change_Language).
    void Set_Change_Language(std::function<void()> change) { changeLanguage_ = std::move(change); }

    std::vector<std::string> SL_Languages;  // file names with extension
    int Show_Page = 1;
    std::string Language_In_Use;

    QTabWidget* PC_Options = nullptr;
    QWidget* TS_Language = nullptr;
    QWidget* TS_Con_Options = nullptr;
    QWidget* TS_Soft_Settings = nullptr;
    QLabel* L_Sel_Lang = nullptr;
    std::array<QLabel*, kLanguagesPerPage> I_L{};  // flags
    std::array<QLabel*, kLanguagesPerPage> L_L{};  // names
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QLabel* L_Page_Lang = nullptr;
    QCheckBox* CB_En_Con = nullptr;
    QCheckBox* CB_Update = nullptr;
    QPushButton* Btn_Check_Update = nullptr;
    QLabel* LL_Check_Update = nullptr;
    QCheckBox* CB_Soft_Set_Jump_Table = nullptr;
    QCheckBox* CB_DoubleClick_Auto_Size = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class CheckResult { None, Newer, NotNewer };

    void Create_Controls();
    void Show_Check_Result();
    std::string Language_Name(size_t entry) const;

    SharedState& state_;
    std::function<void()> changeLanguage_;
    VersionRequest* request_ = nullptr;
    CheckResult checkResult_ = CheckResult::None;
    int showing_ = 0;  // counts showings, so a late answer does not reach a later showing
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
};

}  // namespace cs
