// The CSV exchange of a table window, on the grid of the active page (tables/csv_window_actions.h).
#include <QPushButton>

#include "foundation/path_text.h"
#include "tables/csv_window_actions.h"
#include "tables/table_window.h"

namespace cs {

void TableWindow::Create_Csv_Buttons() {
    // The CSV buttons go in the title band, found by its object name, with the window width less 8
    // pixels passed for their placement.
    QWidget* panel = findChild<QWidget*>(QStringLiteral("P_Title"));
    const CsvButtons buttons = cs::Create_Csv_Buttons(panel, width() - 8, grids_->Views());
    Btn_Export = buttons.exportButton;
    Btn_Import = buttons.importButton;
    connect(Btn_Export, &QPushButton::clicked, this, &TableWindow::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TableWindow::Btn_ImportClick);
}

void TableWindow::Set_Csv_Lang() { Set_Csv_Texts(state_, CsvButtons{Btn_Export, Btn_Import}, grids_->Views()); }

std::filesystem::path TableWindow::Csv_Suggested_File() const {
    const std::string& section = data_.Grid(Active_Grid()).Schema().section;
    const std::filesystem::path file = Table_File();
    const bool several = data_.grids.size() > 1;
    // For a table file proj/Vars.xml this gives proj/Vars.csv; with several grids and an active
    // section Inputs, it gives proj/Vars_Inputs.csv.
    return file.parent_path() / Path_From_Utf8(Utf8_From_Path(file.stem()) + (several ? "_" + section : "") + ".csv");
}

void TableWindow::Btn_ExportClick() {
    // Committed first so an open cell's value is exported.
    Active_View().Commit_Edit();
    Export_Grid_Csv(this, state_, data_.Grid(Active_Grid()), Csv_Suggested_File());
}

void TableWindow::Btn_ImportClick() {
    GridView& view = Active_View();
    view.Commit_Edit();
    const size_t active = Active_Grid();
    // On false the grid and the cursor stay as they were; only the folder of the suggested file is
    // passed to the import.
    if (!Import_Grid_Csv(this, state_, data_.Grid(active), Csv_Suggested_File().parent_path())) return;
    Grid_Changed(active);
    // Row 1 is the first data row.
    view.Set_Current_Cell(1, view.First_Shown_Column());
}

}  // namespace cs
