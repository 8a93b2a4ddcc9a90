#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "foundation/qt/file_dialog.h"
#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"
#include "tables/grid_pages.h"
#include "tables/grid_view.h"
#include "tables/table_data.h"

class QLabel;
class QPushButton;

namespace cs {

class GridModel;

// What a concrete table window sets: its table, its file and its texts.
struct TableWindowConfig {
    TableSchema schema{};
    const char* file = nullptr;        // the name of the table's file in the project folder
    int caption = kNoText;             // window caption
    int description = kNoText;         // L_SW_Desc
    int firstButtonCaption = kNoText;  // six in a row: OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row
    int firstButtonHint = kNoText;     // their hints, in the same order
    int clientWidth = 0;
    int clientHeight = 0;
};

// The table window every table of the configurator uses: the title band P_Title, one grid (or one grid
// per tab page of PageControl1) and the button band P_Button. A concrete window gives its configuration
// and its check (Check); the handlers below are the window's own, acting on the grid of the active page.
class TableWindow : public FileDialog, public LangWindow, public GridEvents {
    Q_OBJECT
public:
    TableWindow(SharedState& state, TableWindowConfig config, QWidget* parent = nullptr);
    ~TableWindow() override;

    // Reset and read the table's file, clear the copied-row flags. Called at each showing; false, after
    // reporting it, when the file cannot be read (the table stays reset).
    bool FormShow();
    // FormShow, with a file the window also depends on (read by Prepare_Show) reported instead of thrown.
    bool Load_File() override;
    void Set_Lang() override;
    // Runs the table's check; shows its first failure. True when the table may be saved.
    bool Controllo_dati();
    // Whether a cell differs from what the last showing read (an open cell editor counts once committed).
    bool Changed_Since_Shown() const;

    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    // The active page's grid to a CSV file, and its rows replaced by a CSV file's after a question.
    void Btn_ExportClick();
    void Btn_ImportClick();

    // Grid handlers, on the active grid (rows from 1; row 0 is the header row, column 0 the row numbers).
    void ClickCell(int row, int col) override;
    void DblClickCell(int row, int col) override;
    bool KeyPress(int key) override;
    QString GridHint(int row, int col) const;
    void ComboChange(int row, int col, int itemIndex) override;

    TableData& Data() { return data_; }
    GridModel& Model(size_t grid = 0) { return grids_->Model(grid); }
    GridView& View(size_t grid = 0) { return grids_->View(grid); }
    size_t Active_Grid() const { return grids_->Active(); }
    void Set_Active_Grid(size_t grid) { grids_->Set_Active(grid); }
    GridView& Active_View() { return grids_->Active_View(); }
    // The hint list of a grid: one text per column from 1, refilled by Set_Lang.
    const std::vector<std::string>& Hint_List(size_t grid = 0) const;

    // For code that changes a grid directly: shows the new content, the columns' new visibility.
    void Grid_Changed(size_t grid);
    void Set_Column_Hidden(size_t grid, int col, bool hidden);

    std::filesystem::path Table_File() const { return state_.Files.In(config_.file); }

protected:
    // Runs at each showing before the file is read: fields, lists and columns that depend on it.
    virtual void Prepare_Show() {}
    // The table's validation: the first failure, or nothing when the table may be saved.
    virtual std::optional<Message> Check(const TableData&) const { return std::nullopt; }
    bool Has_Unsaved_Edits() override;

    void resizeEvent(QResizeEvent* event) override;

    SharedState& state_;

private:
    void Create_Buttons(int top);
    void Create_Csv_Buttons();
    void Set_Csv_Lang();
    std::filesystem::path Csv_Suggested_File() const;

    TableWindowConfig config_;
    TableData data_;
    std::unique_ptr<GridPages> grids_;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    std::vector<QPushButton*> buttons_;
    // The file's text as the last showing read it; none when it read no file (the table as reset). The
    // grids it read are worked out again from it only when asked whether they were edited.
    std::optional<std::string> shownText_;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;
    QWidget* titleBand_ = nullptr;
    QWidget* buttonBand_ = nullptr;
};

}  // namespace cs
