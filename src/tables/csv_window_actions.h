#pragma once
#include <QString>
#include <filesystem>
#include <vector>

#include "foundation/shared_state.h"
#include "tables/table_csv.h"
#include "tables/table_data.h"

class QPushButton;
class QWidget;

namespace cs {

class GridView;

// The CSV exchange of a window's grids, the same in every window that shows grids: Export… and Import… at
// the right of the title band and in each grid's context menu. Import only fills the grid; the file is
// written by the window's OK after its usual checks.
struct CsvButtons {
    QPushButton* exportButton = nullptr;
    QPushButton* importButton = nullptr;
};

// The two buttons on the title panel, ending at its x position right, and their entries in each grid's
// context menu (they click the buttons).
CsvButtons Create_Csv_Buttons(QWidget* titlePanel, int right, const std::vector<GridView*>& views);
void Set_Csv_Texts(const SharedState& state, const CsvButtons& buttons, const std::vector<GridView*>& views);

// Asks for a file (suggesting this one) and writes the grid to it; a failure is shown.
void Export_Grid_Csv(QWidget* parent, const SharedState& state, const GridData& grid,
                     const std::filesystem::path& suggested, CsvRows rows = CsvRows::Saved);
// Asks for a file (from this folder), reads it into a copy of the grid and, after the question naming its
// rows and any ignored columns, replaces the grid. False when cancelled, refused or failed (shown).
bool Import_Grid_Csv(QWidget* parent, const SharedState& state, GridData& grid, const std::filesystem::path& folder,
                     CsvRows rows = CsvRows::Saved);

}  // namespace cs
