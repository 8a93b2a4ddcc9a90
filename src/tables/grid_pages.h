#pragma once
#include <QRect>
#include <cstddef>
#include <vector>

#include "foundation/shared_state.h"
#include "tables/grid_view.h"
#include "tables/table_data.h"

class QTabWidget;
class QWidget;

namespace cs {

class GridModel;

// The grids of a table window: one grid, or one per tab page of PageControl1 (a table with several grids
// or a named page), each over one grid of the data, and what every table window does with them alike:
// titles and hints, the active page, Enter jumping to the next field, a row picked by its number, a
// column fitted by a double click on its title.
class GridPages {
public:
    GridPages(QWidget* parent, TableData& data, GridEvents& events);

    // Where the pages (or the single grid) lie in the parent.
    void Set_Geometry(const QRect& geometry);
    // Column titles and hints, page captions, from the loaded texts; narrow columns grow to their titles.
    void Set_Texts(const SharedState& state);

    size_t Count() const { return views_.size(); }
    GridModel& Model(size_t grid) { return *models_.at(grid); }
    GridView& View(size_t grid) { return *views_.at(grid); }
    const std::vector<GridView*>& Views() const { return views_; }
    size_t Active() const;
    void Set_Active(size_t grid);
    GridView& Active_View() { return View(Active()); }
    void Commit_Edits();
    void Discard_Edits();

    // The window's grid handlers, on the active grid.
    bool Enter_Jump(const SharedState& state, int key);
    void Click(int row, int col);
    void Double_Click(const SharedState& state, int row, int col);

private:
    TableData& data_;
    QTabWidget* pages_ = nullptr;
    std::vector<GridModel*> models_;  // each owned by its view
    std::vector<GridView*> views_;
};

}  // namespace cs
