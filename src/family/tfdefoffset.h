#pragma once
#include <memory>
#include <optional>
#include <string>

#include "family/dnet_offset_table.h"
#include "foundation/qt/file_dialog.h"
#include "foundation/qt/lang_window.h"
#include "foundation/shared_state.h"
#include "tables/csv_window_actions.h"
#include "tables/grid_pages.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace cs {

class GridModel;

// Where the bytes of each DeviceNet slave sit in the data array (DNETM_DefOff.xml), shown by the main
// window's "Define Offset" button. The slaves come from the network file (DNETM_Net.xml): the combo
// CB_Node picks one, and the pages Byte IN and Byte OUT show one row per byte of it with its Offset and
// Mnemonic. OK checks every slave (Check_Data) and writes one Nodo_DNET per slave.
class TFDefOffset : public FileDialog, public LangWindow, public GridEvents {
    Q_OBJECT
public:
    explicit TFDefOffset(SharedState& state, QWidget* parent = nullptr);
    ~TFDefOffset() override;

    // Reads the network and the offsets, shows the first slave. Called at each showing; false, after
    // reporting it, when either file cannot be read.
    bool FormShow();
    bool Load_File() override { return FormShow(); }
    void Set_Lang() override;
    // The offsets of every slave as edited; the first failure is shown. True when they may be saved.
    bool Check_Data();
    // Saves unless the network could not be read at showing: the offsets of its slaves would be lost.
    void Btn_OKClick();
    // Whether an offset or mnemonic differs from what the last showing read.
    bool Changed_Since_Shown();
    // Another slave chosen: the shown one keeps its edits, the chosen one is shown.
    void CB_NodeChange(int index);
    // The active page's grid of the shown slave to a CSV file (one line per byte), and its bytes replaced
    // by a CSV file's after a question; nothing is saved until OK.
    void Btn_ExportClick();
    void Btn_ImportClick();

    bool KeyPress(int key) override;
    void ClickCell(int row, int col) override;
    void DblClickCell(int row, int col) override;
    void ComboChange(int, int, int) override {}

    // Every slave's offsets, the shown grids included.
    const DefOffsetTable& Offsets();
    int Current_Node() const { return current_; }
    GridModel& Model(size_t grid) { return grids_->Model(grid); }
    GridView& View(size_t grid) { return grids_->View(grid); }
    void Set_Active_Grid(size_t grid) { grids_->Set_Active(grid); }

protected:
    bool Has_Unsaved_Edits() override { return Changed_Since_Shown(); }

private:
    size_t Active_Grid() const { return grids_->Active(); }
    void Take_Shown();
    void Show_Current();
    QString Node_Caption(const DNetSlave& slave) const;
    std::filesystem::path Csv_Suggested_File() const;

    SharedState& state_;
    TableData shown_;                          // the grids of the slave on show
    DefOffsetTable nodes_;                     // every slave of the network
    DefOffsetTable shownNodes_;                // every slave as the last showing read it
    int current_ = -1;                         // the slave on show; -1 when the network has none
    std::optional<std::string> networkError_;  // why the network file could not be read at showing
    std::unique_ptr<GridPages> grids_;         // the pages Byte IN and Byte OUT
    QComboBox* CB_Node = nullptr;
    QLabel* L_Node = nullptr;
    QLabel* L_No_Slave = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;
};

}  // namespace cs
