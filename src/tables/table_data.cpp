#include "tables/table_data.h"

#include <stdexcept>

#include "foundation/helpers.h"

namespace cs {

GridData::GridData(std::shared_ptr<const TableSchema> table, size_t gridIndex)
    : table_(std::move(table)), index_(gridIndex) {
    for (const ColumnSchema& column : Schema().columns) {
        hidden_.push_back(column.hidden);
        choices_.push_back(column.choices);
    }
    Set_Data_Rows(Schema().dataRows);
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

Cell GridData::Reset_Cell(int col) const {
    const ColumnSchema& column = Column(col);
    if (column.kind == CellKind::CheckState) return Cell{"", column.resetText == "Y", -1};
    return Cell{column.resetText, false, -1};
}

void GridData::Reset() {
    for (int row = 1; row <= Data_Rows(); ++row) {
        At(row, 0) = Cell{std::to_string(row), false, -1};
        for (int col = 1; col < Column_Count(); ++col) At(row, col) = Reset_Cell(col);
    }
    Do_Copy = false;
}

void GridData::Set_Data_Rows(int rows) {
    if (rows < 0) throw std::invalid_argument("negative row count");
    rows_.assign(rows, std::vector<Cell>(Column_Count()));
    Reset();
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
    if (rows_.size() != other.rows_.size()) return false;
    for (size_t row = 0; row < rows_.size(); ++row)
        for (size_t col = 0; col < rows_[row].size(); ++col)
            if (rows_[row][col].text != other.rows_[row][col].text ||
                rows_[row][col].checked != other.rows_[row][col].checked)
                return false;
    return true;
}

TableData::TableData(TableSchema tableSchema)
    : schema(std::make_shared<const TableSchema>(std::move(tableSchema))) {
    for (size_t i = 0; i < schema->grids.size(); ++i) grids.emplace_back(schema, i);
}

void TableData::Reset() {
    for (GridData& grid : grids) grid.Reset();
}

}  // namespace cs
