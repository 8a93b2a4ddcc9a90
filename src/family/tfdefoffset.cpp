/*
 * Dialog that edits the offset tables of the slaves listed in the DNETM network file, one node at
 * a time. FormShow reads the slaves and the offsets file into nodes_, and Show_Current copies the
 * chosen node into shown_, which GridPages displays. Take_Shown copies grid edits back into
 * nodes_, and runs before a node switch, a comparison, the check and the write. OK runs
 * Def_Offset_Check on all nodes, then writes the offsets file. Any failure leaves the dialog open
 * with its edits.
 */
#include "family/tfdefoffset.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "foundation/path_text.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/placed_control.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"
#include "tables/grid_model.h"
#include "tables/row_operations.h"

namespace cs {
namespace {

// The grid area starts at y = 64 + 36 = 100 and is 460 - 100 - 40 = 320 pixels tall.
constexpr int kWidth = 560;
constexpr int kHeight = 460;
constexpr int kTitleHeight = 64;
constexpr int kNodeBandHeight = 36;
constexpr int kButtonBandHeight = 40;

}  // namespace

TFDefOffset::TFDefOffset(SharedState& state, QWidget* parent)
    : FileDialog(parent), state_(state), shown_(Def_Offset_Grid_Schema()) {
    setObjectName(QStringLiteral("TFDefOffset"));
    setFixedSize(kWidth, kHeight);
    Apply_Window_Style(this);
    QWidget* titlePanel = Make_Title_Panel(this, kTitleHeight, L_SW_Code, L_SW_Desc);

    L_Node = Place<QLabel>(this, "L_Node", 8, kTitleHeight + 8, 60, 22);
    CB_Node = Place<QComboBox>(this, "CB_Node", 70, kTitleHeight + 6, 260, 24);
    connect(CB_Node, &QComboBox::currentIndexChanged, this, &TFDefOffset::CB_NodeChange);
    // Shares the node band to the right of the combo box. FormShow shows it only when there are no
    // nodes.
    L_No_Slave = Place<QLabel>(this, "L_No_Slave", 340, kTitleHeight + 2, kWidth - 348, kNodeBandHeight - 4);
    L_No_Slave->setWordWrap(true);

    grids_ = std::make_unique<GridPages>(this, shown_, *this);
    const int gridTop = kTitleHeight + kNodeBandHeight;
    grids_->Set_Geometry({0, gridTop, kWidth, kHeight - gridTop - kButtonBandHeight});

    auto* band = Place<QWidget>(this, "P_Button", 0, kHeight - kButtonBandHeight, kWidth, kButtonBandHeight);
    Btn_OK = Place<QPushButton>(band, "Btn_OK", 8, 6, 100, 28);
    Btn_Cancel = Place<QPushButton>(band, "Btn_Cancel", 114, 6, 100, 28);
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) button->setAutoDefault(false);  // Enter belongs to the grid
    connect(Btn_OK, &QPushButton::clicked, this, &TFDefOffset::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The CSV buttons sit at the right edge of the title panel and act on the grid views.
    const CsvButtons csv = Create_Csv_Buttons(titlePanel, kWidth - 8, grids_->Views());
    Btn_Export = csv.exportButton;
    Btn_Import = csv.importButton;
    connect(Btn_Export, &QPushButton::clicked, this, &TFDefOffset::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TFDefOffset::Btn_ImportClick);

    // Called last, because it sets texts on every control created above.
    Set_Lang();
}

// Hidden while the grids' content still exists: hiding asks the headers for their sizes.
TFDefOffset::~TFDefOffset() { hide(); }

void TFDefOffset::Set_Lang() {
    setWindowTitle(Text(state_, 3100));
    L_SW_Desc->setText(Text(state_, 3101));
    Btn_OK->setText(Text(state_, 3102));
    Btn_Cancel->setText(Text(state_, 3103));
    Btn_OK->setToolTip(Text(state_, 3104));
    Btn_Cancel->setToolTip(Text(state_, 3105));
    L_Node->setText(Text(state_, 3106));
    CB_Node->setToolTip(Text(state_, 3107));
    L_No_Slave->setText(Text(state_, 3117));
    Set_Csv_Texts(state_, CsvButtons{Btn_Export, Btn_Import}, grids_->Views());
    grids_->Set_Texts(state_);
    // Bounded by both counts, so neither the combo items nor nodes_ are indexed past their ends.
    for (int i = 0; i < CB_Node->count() && i < static_cast<int>(nodes_.size()); ++i)
        CB_Node->setItemText(i, Node_Caption(nodes_[static_cast<size_t>(i)].slave));
}

QString TFDefOffset::Node_Caption(const DNetSlave& slave) const {
    // For example, id "5" with mnemonic "Pump" gives text 3116 followed by "5 - Pump"; without a
    // mnemonic, only the id follows.
    QString caption = Text(state_, 3116) + Q(slave.id);
    if (!slave.mnemonic.empty()) caption += QStringLiteral(" - ") + Q(slave.mnemonic);
    return caption;
}

bool TFDefOffset::FormShow() {
    // Dropping a pending edit first keeps it from being committed into the newly read data.
    grids_->Discard_Edits();
    std::optional<std::string> failure;
    nodes_.clear();
    networkError_.reset();
    try {
        // If the network file fails, the offsets are not read and networkError_ blocks OK. If only
        // the offsets file fails, failure is set, and File_Was_Read then refuses OK.
        nodes_ = Empty_Def_Offset(Read_DNet_Slaves(state_.Files.In(DNETM_Net_File)));
    } catch (const UserError& error) {
        networkError_ = failure = error.what();  // no slaves
    }
    try {
        if (!networkError_) Read_Def_Offset(nodes_, state_.Files.In(DNETM_DefOff_File));
    } catch (const UserError& error) {
        failure = error.what();  // the offsets stay empty
    }
    {
        // Without the blocker, refilling the combo would call CB_NodeChange, which runs Take_Shown
        // and writes old grid content into the new nodes.
        const QSignalBlocker blocker(CB_Node);
        CB_Node->clear();
        for (const DNetNodeOffsets& node : nodes_) CB_Node->addItem(Node_Caption(node.slave));
        CB_Node->setCurrentIndex(nodes_.empty() ? -1 : 0);
    }
    current_ = nodes_.empty() ? -1 : 0;
    L_No_Slave->setVisible(nodes_.empty());
    Show_Current();
    Set_Active_Grid(0);
    // Snapshot that Changed_Since_Shown compares against.
    shownNodes_ = nodes_;
    Set_File_Was_Read(!failure);
    if (failure) Dialogs::Show_Error(Report_Parent(), Q(*failure));
    return !failure;
}

// Offsets() first pulls the visible node's grid edits into nodes_, so edits not yet taken still
// count as changes.
bool TFDefOffset::Changed_Since_Shown() { return Offsets() != shownNodes_; }

void TFDefOffset::Show_Current() {
    if (current_ >= 0) {
        Show_Node(nodes_[static_cast<size_t>(current_)], shown_);
    } else {
        // With no node, the grids are emptied so nothing of an earlier showing stays on view.
        for (GridData& grid : shown_.grids) grid.Set_Data_Rows(0);
    }
    for (QPushButton* button : {Btn_Export, Btn_Import}) button->setEnabled(current_ >= 0);
    for (size_t i = 0; i < grids_->Count(); ++i) {
        Model(i).Content_Reset();
        // The cursor goes to row 1 of the Offset column only when the grid has rows.
        if (shown_.Grid(i).Data_Rows() > 0) View(i).Set_Current_Cell(1, kDefOffsetOffset);
    }
}

void TFDefOffset::Take_Shown() {
    grids_->Commit_Edits();
    // Only the current node is written back. Other nodes already got their edits when they were
    // left.
    if (current_ >= 0) Take_Node(shown_, nodes_[static_cast<size_t>(current_)]);
}

void TFDefOffset::CB_NodeChange(int index) {
    // Re-selecting the same node and the -1 from clearing the combo are ignored, so Take_Shown
    // never writes into a wrong node.
    if (index == current_ || index < 0 || index >= static_cast<int>(nodes_.size())) return;
    Take_Shown();
    current_ = index;
    Show_Current();
}

std::filesystem::path TFDefOffset::Csv_Suggested_File() const {
    const std::filesystem::path file = state_.Files.In(DNETM_DefOff_File);
    const std::string id = current_ >= 0 ? nodes_[static_cast<size_t>(current_)].slave.id : std::string();
    const std::string& section = shown_.Grid(Active_Grid()).Schema().section;
    // For example, an offsets file "offsets.xml" with node id "3" and section "In" gives
    // "offsets_3_In.csv" in the same folder.
    return file.parent_path() / Path_From_Utf8(Utf8_From_Path(file.stem()) + "_" + id + "_" + section + ".csv");
}

void TFDefOffset::Btn_ExportClick() {
    if (current_ < 0) return;
    // Commits a pending cell edit so the export includes it.
    grids_->Active_View().Commit_Edit();
    Export_Grid_Csv(this, state_, shown_.Grid(Active_Grid()), Csv_Suggested_File(), CsvRows::Every);
}

void TFDefOffset::Btn_ImportClick() {
    if (current_ < 0) return;
    const size_t active = Active_Grid();
    GridView& view = View(active);
    view.Commit_Edit();
    // Import writes straight into shown_; nodes_ gets the result at the next Take_Shown.
    if (!Import_Grid_Csv(this, state_, shown_.Grid(active), Csv_Suggested_File().parent_path(), CsvRows::Every)) return;
    Model(active).Content_Reset();
    if (shown_.Grid(active).Data_Rows() > 0) view.Set_Current_Cell(1, kDefOffsetOffset);
}

const DefOffsetTable& TFDefOffset::Offsets() {
    Take_Shown();
    return nodes_;
}

bool TFDefOffset::Check_Data() {
    // Offsets() syncs the visible node first, so the check sees the grids as shown.
    if (const std::optional<Message> failure = Def_Offset_Check(Offsets())) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        return false;
    }
    return true;
}

void TFDefOffset::Btn_OKClick() {
    if (networkError_) {
        Dialogs::Show_Error(this, Q(*networkError_));
        return;
    }
    if (!File_Was_Read()) return;  // never empty offsets over a file that could not be read
    if (!Check_Data()) return;
    try {
        // nodes_ already holds the grid edits, because Check_Data went through Offsets().
        Write_Def_Offset(nodes_, state_.Files.In(DNETM_DefOff_File));
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);  // the window stays open with the edits
        return;
    }
    accept();
}

// Enter-key movement is left to GridPages.
bool TFDefOffset::KeyPress(int key) { return grids_->Enter_Jump(state_, key); }

void TFDefOffset::ClickCell(int row, int col) { grids_->Click(row, col); }

void TFDefOffset::DblClickCell(int row, int col) { grids_->Double_Click(state_, row, col); }

}  // namespace cs
