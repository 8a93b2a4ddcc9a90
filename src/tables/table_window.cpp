/*
 * Builds the common table dialog: a title band, the grid pages of a TableData and a band of six
 * row buttons, laid out again on every resize. FormShow resets and reads the table's file after
 * the subclass's Prepare_Show, and keeps the text it read so Changed_Since_Shown can rebuild the
 * shown table and compare it cell by cell. The row buttons first commit the active grid's open
 * editor, then change the active GridData, then tell its model. OK saves only when the last read
 * succeeded and both the gap check and the subclass's Check pass. Subclasses hook in through
 * Prepare_Show, Check and Set_Lang.
 */
#include "tables/table_window.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "foundation/qt/window_style.h"
#include "foundation/user_error.h"
#include "tables/grid_model.h"
#include "tables/row_operations.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {
namespace {

constexpr int kTitleHeight = 64;
constexpr int kButtonBandHeight = 40;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 6;

// Object names of the six buttons, in the order of the connects below and of the consecutive
// caption and hint numbers; derived windows find P_Button and Btn_PasteRow by name.
const char* const kButtonNames[] = {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};

}  // namespace

// data_ is built from config_.schema, which works because config_ is declared before data_ and so
// is already moved in when data_ is constructed.
TableWindow::TableWindow(SharedState& state, TableWindowConfig config, QWidget* parent)
    : FileDialog(parent), state_(state), config_(std::move(config)), data_(config_.schema) {
    // The configured size is the smallest; a larger window gives the grid more rows and columns.
    setMinimumSize(config_.clientWidth, config_.clientHeight);
    resize(config_.clientWidth, config_.clientHeight);
    setSizeGripEnabled(true);
    Apply_Window_Style(this);
    titleBand_ = Make_Title_Panel(this, kTitleHeight, L_SW_Code, L_SW_Desc);
    grids_ = std::make_unique<GridPages>(this, data_, *this);
    // With a client height of 337 the grids get 337 - 64 - 40 = 233 pixels, starting under the
    // title band.
    grids_->Set_Geometry({0, kTitleHeight, width(), config_.clientHeight - kTitleHeight - kButtonBandHeight});
    // The button band starts where the grids end: at 297 for a height of 337.
    Create_Buttons(config_.clientHeight - kButtonBandHeight);
    // Needs the title band made above, since it finds that band by the name P_Title.
    Create_Csv_Buttons();
    // Called from the base constructor, this runs TableWindow::Set_Lang only, so derived windows
    // call Set_Lang again once their own parts exist.
    Set_Lang();
}

TableWindow::~TableWindow() {
    // Hidden here, while the grids still exist: ~QDialog would hide it only after they are gone, and
    // hiding asks the views for their data once more.
    hide();
}

void TableWindow::Create_Buttons(int top) {
    auto* band = new QWidget(this);
    buttonBand_ = band;
    band->setObjectName(QStringLiteral("P_Button"));
    band->setGeometry(0, top, width(), kButtonBandHeight);
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(band);
        button->setObjectName(QString::fromLatin1(kButtonNames[i]));
        // Buttons sit 106 pixels apart from x = 8 and 6 pixels down in the band, so the sixth
        // starts at 8 + 5 * 106 = 538; Set_Lang moves them again once their captions are known.
        button->setGeometry(8 + i * (kButtonWidth + kButtonGap), (kButtonBandHeight - kButtonHeight) / 2, kButtonWidth,
                            kButtonHeight);
        // Enter belongs to the grid: no button is pressed by it.
        button->setAutoDefault(false);
        buttons_.push_back(button);
    }
    // Indexes follow kButtonNames; Cancel rejects without checking or saving.
    connect(buttons_[0], &QPushButton::clicked, this, &TableWindow::Btn_OKClick);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[2], &QPushButton::clicked, this, &TableWindow::Btn_DelRowClick);
    connect(buttons_[3], &QPushButton::clicked, this, &TableWindow::Btn_InsRowClick);
    connect(buttons_[4], &QPushButton::clicked, this, &TableWindow::Btn_CopyRowClick);
    connect(buttons_[5], &QPushButton::clicked, this, &TableWindow::Btn_PasteRowClick);
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!titleBand_ || !buttonBand_) return;  // still being built
    // Title and buttons keep their heights; the grids take what is left.
    const int gridHeight = height() - kTitleHeight - kButtonBandHeight;
    titleBand_->setGeometry(0, 0, width(), kTitleHeight);
    // The description keeps the same margin on the right as on the left.
    L_SW_Desc->resize(width() - 2 * L_SW_Desc->x(), L_SW_Desc->height());
    grids_->Set_Geometry({0, kTitleHeight, width(), gridHeight});
    buttonBand_->setGeometry(0, height() - kButtonBandHeight, width(), kButtonBandHeight);
}

void TableWindow::Set_Lang() {
    setWindowTitle(Text(state_, config_.caption));
    L_SW_Desc->setText(Text(state_, config_.description));
    for (int i = 0; i < 6; ++i) {
        // Captions and hints are consecutive text numbers: a firstButtonCaption of 902 gives 902
        // to 907.
        buttons_[i]->setText(Text(state_, config_.firstButtonCaption + i));
        buttons_[i]->setToolTip(Text(state_, config_.firstButtonHint + i));
    }
    Set_Csv_Lang();
    // The buttons grow to their captions (the configured width is the smallest) and stay in a row.
    int left = buttons_.front()->x();
    for (QPushButton* button : buttons_) {
        button->setGeometry(left, button->y(), std::max(kButtonWidth, Width_For_Text(button)), button->height());
        left += button->width() + kButtonGap;
    }
    grids_->Set_Texts(state_);
}

bool TableWindow::FormShow() {
    // An editor left open from an earlier showing is dropped, so it cannot write into the table
    // about to be read.
    grids_->Discard_Edits();
    // Runs before the read and outside the try, so its errors reach Load_File rather than the
    // handler below.
    Prepare_Show();
    std::optional<std::string> failure;
    std::optional<std::string> text;
    try {
        // On a throw, text stays empty, so the shown state is the reset table.
        text = Read_Table_Keeping_Text(data_, Table_File());
    } catch (const UserError& error) {
        failure = error.what();  // the table stays as reset
    }
    // Every grid shows its new content and puts the cursor on row 1, the first data row, at its
    // first visible column.
    for (size_t i = 0; i < grids_->Count(); ++i) {
        Grid_Changed(i);
        View(i).Set_Current_Cell(1, View(i).First_Shown_Column());
    }
    Set_Active_Grid(0);
    // Set to empty on failure, so Changed_Since_Shown compares against a reset table.
    shownText_ = std::move(text);
    // Btn_OKClick refuses to save while this is false.
    Set_File_Was_Read(!failure);
    // Reported only after the grids show the reset table.
    if (failure) Dialogs::Show_Error(Report_Parent(), Q(*failure));
    return !failure;
}

bool TableWindow::Load_File() {
    try {
        // Anything FormShow lets through, such as a UserError from Prepare_Show, is reported here
        // and also blocks saving.
        return FormShow();
    } catch (const UserError& error) {
        Set_File_Was_Read(false);
        Dialogs::Show_Error(Report_Parent(), error);
        return false;
    }
}

bool TableWindow::Changed_Since_Shown() const {
    // The table as shown, read again into a copy that has the rows, lists and columns of now.
    TableData shown = data_;
    if (shownText_)
        Read_Table_Text(shown, *shownText_, Utf8_From_Path(Table_File()));
    else
        shown.Reset();
    // Goes grid by grid and returns at the first grid with a differing cell.
    for (size_t i = 0; i < data_.grids.size(); ++i)
        if (!data_.Grid(i).Same_Cells(shown.Grid(i))) return true;
    return false;
}

bool TableWindow::Has_Unsaved_Edits() {
    // An editor that is still open counts, because its value is committed before the comparison.
    grids_->Commit_Edits();
    return Changed_Since_Shown();
}

bool TableWindow::Controllo_dati() {
    std::optional<Message> failure = Gap_Failure(data_);  // rows that saving would drop come first
    // Check runs only when no rows would be dropped, so at most one failure is shown.
    if (!failure) failure = Check(data_);
    if (failure) {
        Dialogs::Show_Error(this, Render(state_, *failure));
        return false;
    }
    return true;
}

void TableWindow::Btn_OKClick() {
    // The open editor is committed first so its value is checked and saved.
    grids_->Commit_Edits();
    if (!File_Was_Read()) return;  // never an empty table over a file that could not be read
    if (!Controllo_dati()) return;
    try {
        // accept closes the window only after the write has succeeded.
        Write_Table(data_, Table_File());
    } catch (const UserError& error) {
        Dialogs::Show_Error(this, error);  // the window stays open with the edits
        return;
    }
    accept();
}

void TableWindow::Btn_DelRowClick() {
    GridView& view = Active_View();
    // Committing first puts an open edit into the data before the rows shift.
    view.Commit_Edit();
    const int row = view.Current_Row();
    // The question defaults to No, and answering No leaves the grid unchanged.
    if (!Dialogs::Ask(this, Render(state_, Delete_Confirmation(*data_.schema, row)), Dialogs::Answer::No)) return;
    Delete_Row(data_.Grid(Active_Grid()), row);
    // The model is told after the data has changed, so the view shows the shifted rows.
    view.Model().Cells_Changed();
}

void TableWindow::Btn_InsRowClick() {
    GridView& view = Active_View();
    view.Commit_Edit();
    // The new row goes in at the current row.
    Insert_Row(data_.Grid(Active_Grid()), view.Current_Row());
    view.Model().Cells_Changed();
}

void TableWindow::Btn_CopyRowClick() {
    GridView& view = Active_View();
    view.Commit_Edit();
    // The copied row lives in the shared state, so it outlasts this window; Check_Paste decides
    // later whether it fits the grid it is pasted into.
    Copy_Row(data_, Active_Grid(), view.Current_Row(), state_.Row_Clipboard);
}

void TableWindow::Btn_PasteRowClick() {
    GridView& view = Active_View();
    view.Commit_Edit();
    GridData& grid = data_.Grid(Active_Grid());
    const int row = view.Current_Row();
    // A refusal stops the paste before any question is asked; a row that needs overwriting asks
    // first, with No as the default.
    const PasteCheck check = Check_Paste(grid, row, state_.Row_Clipboard);
    if (check.refusal) {
        Dialogs::Show_Error(this, Render(state_, *check.refusal));
        return;
    }
    if (check.askOverwrite && !Dialogs::Ask(this, Render(state_, Overwrite_Question()), Dialogs::Answer::No)) return;
    Paste_Row(grid, row, state_.Row_Clipboard);
    view.Model().Cells_Changed();
}

// Cell events from the grids arrive here through GridEvents and are passed on to GridPages.
void TableWindow::ClickCell(int row, int col) { grids_->Click(row, col); }

void TableWindow::DblClickCell(int row, int col) { grids_->Double_Click(state_, row, col); }

bool TableWindow::KeyPress(int key) { return grids_->Enter_Jump(state_, key); }

QString TableWindow::GridHint(int row, int col) const { return Q(Header_Hint(Hint_List(Active_Grid()), row, col)); }

void TableWindow::ComboChange(int row, int col, int itemIndex) {
    // The choice is written straight into the active grid's data.
    Record_Combo_Choice(data_.Grid(Active_Grid()), row, col, itemIndex);
}

const std::vector<std::string>& TableWindow::Hint_List(size_t grid) const { return grids_->Model(grid).Hint_List(); }

void TableWindow::Grid_Changed(size_t grid) {
    // After the model reset, the view's column visibility is applied again from the data.
    Model(grid).Content_Reset();
    View(grid).Show_Hidden_Columns();
}

void TableWindow::Set_Column_Hidden(size_t grid, int col, bool hidden) {
    // The hidden flag lives in the data, and the view follows it.
    data_.Grid(grid).Set_Hidden(col, hidden);
    View(grid).Show_Hidden_Columns();
}

}  // namespace cs
