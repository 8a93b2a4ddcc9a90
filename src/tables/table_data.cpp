#include "tables/table_data.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "foundation/helpers.h"

namespace cs {
namespace {

Cell Fresh_Cell(const ColumnSchema& column) {
    if (column.kind == CellKind::CheckState) return Cell{"", column.resetText == "Y", -1};
    return Cell{column.resetText, false, -1};
}

// A row number as the first cell of its row shows it.
class RowNumberText {
public:
    explicit RowNumberText(int row) : end_(std::to_chars(digits_, digits_ + sizeof digits_, row).ptr) {}
    std::string_view View() const { return {digits_, static_cast<size_t>(end_ - digits_)}; }

private:
    char digits_[16];
    const char* end_;
};

}  // namespace

GridData::GridData(std::shared_ptr<const TableSchema> table, size_t gridIndex)
    : table_(std::move(table)), index_(gridIndex) {
    columns_ = static_cast<int>(Schema().columns.size());
    for (int col = 0; col < columns_; ++col) {
        hidden_.push_back(Column(col).hidden);
        choices_.push_back(Column(col).choices);
        resetCells_.push_back(Fresh_Cell(Column(col)));
    }
    Set_Data_Rows(Schema().dataRows);
}

void GridData::Throw_Outside(int row, int col) {
    throw std::out_of_range("cell " + std::to_string(row) + ", " + std::to_string(col) + " outside the grid");
}

bool GridData::Is_Ticked(int row, int col) const {
    return Column(col).kind == CellKind::CheckState ? Checked(row, col) : Text(row, col) == "Y";
}

void GridData::Set_Ticked(int row, int col, bool ticked) {
    if (Column(col).kind == CellKind::CheckState)
        Set_Checked(row, col, ticked);
    else
        Set_Text(row, col, ticked ? "Y" : "N");
}

void GridData::Reset() {
    for (int row = 1; row <= rows_; ++row) Reset_Row(row);
    Do_Copy = false;
}

void GridData::Reset_Row(int row) {
    Number_Row(row);
    // Assigned in place: a cell keeps the storage it has, so a reset allocates nothing once a grid is made.
    Cell* const cells = &At(row, 0);
    for (int col = 1; col < columns_; ++col) cells[col] = resetCells_[static_cast<size_t>(col)];
}

void GridData::Number_Row(int row) {
    Cell& cell = At(row, 0);
    // Nearly always the number is there already (nothing else writes it), and then it is left as it is.
    const RowNumberText number(row);
    if (cell.text != number.View()) cell.text.assign(number.View());
    cell.checked = false;
    cell.choiceIndex = -1;
}

void GridData::Set_Data_Rows(int rows) {
    if (rows < 0) throw std::invalid_argument("negative row count");
    // Made as a reset leaves them, row by row: copies of the reset cells rather than blank cells reset after.
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns_));
    for (int row = 1; row <= rows; ++row) {
        cells.push_back(Cell{std::string(RowNumberText(row).View()), false, -1});
        cells.insert(cells.end(), resetCells_.begin() + 1, resetCells_.end());
    }
    cells_ = std::move(cells);
    rows_ = rows;
    Do_Copy = false;
}

bool GridData::Key_Is_Blank(int row) const {
    const std::string& key = Text(row, Schema().keyColumn);
    return Schema().keyTrimmed ? Trim(key).empty() : key.empty();
}

int GridData::Saved_Row_Count() const {
    int row = 1;
    while (row <= Data_Rows() && !Key_Is_Blank(row)) ++row;
    return row - 1;
}

bool GridData::Same_Cells(const GridData& other) const {
    if (rows_ != other.rows_ || columns_ != other.columns_) return false;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].text != other.cells_[i].text || cells_[i].checked != other.cells_[i].checked) return false;
    return true;
}

TableData::TableData(TableSchema tableSchema) : schema(std::make_shared<const TableSchema>(std::move(tableSchema))) {
    for (size_t i = 0; i < schema->grids.size(); ++i) grids.emplace_back(schema, i);
}

void TableData::Reset() {
    for (GridData& grid : grids) grid.Reset();
}

}  // namespace cs
