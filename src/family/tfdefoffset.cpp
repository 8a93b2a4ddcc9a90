#include "family/tfdefoffset.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"
#include "tables/grid_model.h"
#include "tables/row_operations.h"

namespace cs {
namespace {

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

    L_Node = new QLabel(this);
    L_Node->setObjectName(QStringLiteral("L_Node"));
    L_Node->setGeometry(8, kTitleHeight + 8, 60, 22);
    CB_Node = new QComboBox(this);
    CB_Node->setObjectName(QStringLiteral("CB_Node"));
    CB_Node->setGeometry(70, kTitleHeight + 6, 260, 24);
    connect(CB_Node, &QComboBox::currentIndexChanged, this, &TFDefOffset::CB_NodeChange);
    L_No_Slave = new QLabel(this);
    L_No_Slave->setObjectName(QStringLiteral("L_No_Slave"));
    L_No_Slave->setGeometry(340, kTitleHeight + 2, kWidth - 348, kNodeBandHeight - 4);
    L_No_Slave->setWordWrap(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const int gridTop = kTitleHeight + kNodeBandHeight;
    PageControl1->setGeometry(0, gridTop, kWidth, kHeight - gridTop - kButtonBandHeight);
    for (size_t i = 0; i < shown_.grids.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(Q(shown_.Grid(i).Schema().page));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        models_[i] = new GridModel(shown_.Grid(i));
        views_[i] = new GridView(*models_[i], *this, page);
        models_[i]->setParent(views_[i]);
        layout->addWidget(views_[i]);
        PageControl1->addTab(page, QString());
    }

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("P_Button"));
    band->setGeometry(0, kHeight - kButtonBandHeight, kWidth, kButtonBandHeight);
    Btn_OK = new QPushButton(band);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(8, 6, 100, 28);
    Btn_Cancel = new QPushButton(band);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(114, 6, 100, 28);
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) button->setAutoDefault(false);  // Enter belongs to the grid
    connect(Btn_OK, &QPushButton::clicked, this, &TFDefOffset::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    const CsvButtons csv = Create_Csv_Buttons(titlePanel, kWidth - 8, {views_.begin(), views_.end()});
    Btn_Export = csv.exportButton;
    Btn_Import = csv.importButton;
    connect(Btn_Export, &QPushButton::clicked, this, &TFDefOffset::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TFDefOffset::Btn_ImportClick);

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
    Set_Csv_Texts(state_, CsvButtons{Btn_Export, Btn_Import}, {views_.begin(), views_.end()});
    for (size_t i = 0; i < shown_.grids.size(); ++i) {
        const GridSchema& grid = shown_.Grid(i).Schema();
        QStringList titles;
        for (const ColumnSchema& column : grid.columns) titles << Text(state_, column.header);
        models_[i]->Set_Header_Texts(titles, Make_Hint_List(grid, state_.Text_Table));
        PageControl1->setTabText(static_cast<int>(i), Text(state_, grid.pageCaption));
    }
    for (int i = 0; i < CB_Node->count() && i < static_cast<int>(nodes_.size()); ++i)
        CB_Node->setItemText(i, Node_Caption(nodes_[static_cast<size_t>(i)].slave));
}

QString TFDefOffset::Node_Caption(const DNetSlave& slave) const {
    QString caption = Text(state_, 3116) + Q(slave.id);
    if (!slave.mnemonic.empty()) caption += QStringLiteral(" - ") + Q(slave.mnemonic);
    return caption;
}

bool TFDefOffset::FormShow() {
    for (GridView* view : views_) view->Discard_Edit();
    std::optional<std::string> failure;
    nodes_.clear();
    networkError_.reset();
    try {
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
        const QSignalBlocker blocker(CB_Node);
        CB_Node->clear();
        for (const DNetNodeOffsets& node : nodes_) CB_Node->addItem(Node_Caption(node.slave));
        CB_Node->setCurrentIndex(nodes_.empty() ? -1 : 0);
    }
    current_ = nodes_.empty() ? -1 : 0;
    L_No_Slave->setVisible(nodes_.empty());
    Show_Current();
    PageControl1->setCurrentIndex(0);
    shownNodes_ = nodes_;
    Set_File_Was_Read(!failure);
    if (failure) Dialogs::Show_Error(Report_Parent(), Q(*failure));
    return !failure;
}

bool TFDefOffset::Changed_Since_Shown() { return Offsets() != shownNodes_; }

void TFDefOffset::reject() {
    if (Changed_Since_Shown() && !Dialogs::Ask(this, Text(state_, 441), Dialogs::Answer::No)) return;
    QDialog::reject();
}

void TFDefOffset::Show_Current() {
    if (current_ >= 0) {
        Show_Node(nodes_[static_cast<size_t>(current_)], shown_);
    } else {
        for (GridData& grid : shown_.grids) grid.Set_Data_Rows(0);
    }
    for (QPushButton* button : {Btn_Export, Btn_Import}) button->setEnabled(current_ >= 0);
    for (size_t i = 0; i < views_.size(); ++i) {
        models_[i]->Content_Reset();
        if (shown_.Grid(i).Data_Rows() > 0) views_[i]->Set_Current_Cell(1, kDefOffsetOffset);
    }
}

void TFDefOffset::Take_Shown() {
    for (GridView* view : views_) view->Commit_Edit();
    if (current_ >= 0) Take_Node(shown_, nodes_[static_cast<size_t>(current_)]);
}

void TFDefOffset::CB_NodeChange(int index) {
    if (index == current_ || index < 0 || index >= static_cast<int>(nodes_.size())) return;
    Take_Shown();
    current_ = index;
    Show_Current();
}

std::filesystem::path TFDefOffset::Csv_Suggested_File() const {
    const std::filesystem::path file = state_.Files.In(DNETM_DefOff_File);
    const std::string id = current_ >= 0 ? nodes_[static_cast<size_t>(current_)].slave.id : std::string();
    const std::string& section = shown_.Grid(Active_Grid()).Schema().section;
    return file.parent_path() / (file.stem().string() + "_" + id + "_" + section + ".csv");
}

void TFDefOffset::Btn_ExportClick() {
    if (current_ < 0) return;
    views_[Active_Grid()]->Commit_Edit();
    Export_Grid_Csv(this, state_, shown_.Grid(Active_Grid()), Csv_Suggested_File(), CsvRows::Every);
}

void TFDefOffset::Btn_ImportClick() {
    if (current_ < 0) return;
    const size_t active = Active_Grid();
    GridView& view = *views_[active];
    view.Commit_Edit();
    if (!Import_Grid_Csv(this, state_, shown_.Grid(active), Csv_Suggested_File().parent_path(), CsvRows::Every))
        return;
    models_[active]->Content_Reset();
    if (shown_.Grid(active).Data_Rows() > 0) view.Set_Current_Cell(1, kDefOffsetOffset);
}

const DefOffsetTable& TFDefOffset::Offsets() {
    Take_Shown();
    return nodes_;
}

bool TFDefOffset::Check_Data() {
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
        Write_Def_Offset(nodes_, state_.Files.In(DNETM_DefOff_File));
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, QString::fromUtf8(error.what()));  // the window stays open with the edits
        return;
    }
    accept();
}

size_t TFDefOffset::Active_Grid() const { return static_cast<size_t>(std::max(0, PageControl1->currentIndex())); }

void TFDefOffset::Set_Active_Grid(size_t grid) { PageControl1->setCurrentIndex(static_cast<int>(grid)); }

bool TFDefOffset::KeyPress(int key) {
    if (!state_.Enable_Jump_Field_Tables || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    GridView& view = *views_[Active_Grid()];
    const QModelIndex current = view.currentIndex();
    if (current.isValid())
        if (const auto target = Enter_Jump_Target(shown_.Grid(Active_Grid()), current.row() + 1, current.column()))
            view.Set_Current_Cell(target->row, target->col);
    return true;  // Enter is swallowed wherever it was typed
}

void TFDefOffset::ClickCell(int row, int col) {
    if (col == 0 && row >= 1) views_[Active_Grid()]->Select_Row(row);
}

void TFDefOffset::DblClickCell(int row, int col) {
    if (state_.Double_Click_Auto_Size && row == 0 && col >= 1) views_[Active_Grid()]->Fit_Column(col);
}

}  // namespace cs
