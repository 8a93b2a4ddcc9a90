/*
 * Builds one GridModel and one GridView per data grid. They go on tabs of a QTabWidget when there
 * are several grids or the first grid names a page; otherwise they go straight onto the parent.
 * Afterwards the window's actions go through here to every view or to the active one. A null
 * pages_ marks the single-grid case, where the active grid is always 0.
 */
#include "tables/grid_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/qt/qt_text.h"
#include "tables/grid_model.h"
#include "tables/row_operations.h"

namespace cs {

GridPages::GridPages(QWidget* parent, TableData& data, GridEvents& events) : data_(data) {
    const bool onPages = data_.grids.size() > 1 || !data_.schema->grids.front().page.empty();
    QWidget* area = parent;
    if (onPages) {
        pages_ = new QTabWidget(parent);
        pages_->setObjectName(QStringLiteral("PageControl1"));
    }
    for (size_t i = 0; i < data_.grids.size(); ++i) {
        // The model is made without a parent and handed to its view, so it is deleted with the
        // view.
        auto* model = new GridModel(data_.Grid(i));
        if (onPages) {
            // Each page gets a margin-free layout that holds its view and carries the grid's page
            // name as its object name.
            area = new QWidget;
            area->setObjectName(Q(data_.Grid(i).Schema().page));
            auto* layout = new QVBoxLayout(area);
            layout->setContentsMargins(0, 0, 0, 0);
            // The tab caption stays empty until Set_Texts.
            pages_->addTab(area, QString());
        }
        auto* view = new GridView(*model, events, area);
        model->setParent(view);
        if (onPages) area->layout()->addWidget(view);
        models_.push_back(model);
        views_.push_back(view);
    }
}

void GridPages::Set_Geometry(const QRect& geometry) {
    if (pages_)
        pages_->setGeometry(geometry);
    else
        for (GridView* view : views_) view->setGeometry(geometry);
}

void GridPages::Set_Texts(const SharedState& state) {
    for (size_t i = 0; i < data_.grids.size(); ++i) {
        const GridSchema& grid = data_.Grid(i).Schema();
        QStringList titles;
        for (const ColumnSchema& column : grid.columns)
            titles << (column.header == kNoText ? QString() : Text(state, column.header));
        models_[i]->Set_Header_Texts(titles, Make_Hint_List(grid, state.Text_Table));
        views_[i]->Fit_Titles();
        if (pages_) pages_->setTabText(static_cast<int>(i), Text(state, grid.pageCaption));
    }
}

// A tab widget without a current page reports -1, which is clamped to 0.
size_t GridPages::Active() const { return pages_ ? static_cast<size_t>(std::max(0, pages_->currentIndex())) : 0; }

void GridPages::Set_Active(size_t grid) {
    if (pages_) pages_->setCurrentIndex(static_cast<int>(grid));
}

void GridPages::Commit_Edits() {
    for (GridView* view : views_) view->Commit_Edit();
}

void GridPages::Discard_Edits() {
    for (GridView* view : views_) view->Discard_Edit();
}

bool GridPages::Enter_Jump(const SharedState& state, int key) {
    // Returns false, leaving the key to others, when the jump option is off or the key is not
    // Enter.
    if (!state.Enable_Jump_Field_Tables || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    GridView& view = Active_View();
    const QModelIndex current = view.currentIndex();
    if (current.isValid())
        if (const auto target = Enter_Jump_Target(data_.Grid(Active()), current.row() + 1, current.column()))
            view.Set_Current_Cell(target->row, target->col);
    return true;  // Enter is swallowed wherever it was typed
}

void GridPages::Click(int row, int col) {
    // Column 0 is the row number; row 0 is the title row and is ignored.
    if (col == 0 && row >= 1) Active_View().Select_Row(row);
}

void GridPages::Double_Click(const SharedState& state, int row, int col) {
    // Row 0 is the title row: a double click there fits the column only when the auto-size option
    // is on.
    if (state.Double_Click_Auto_Size && row == 0 && col >= 1) Active_View().Fit_Column(col);
}

}  // namespace cs
