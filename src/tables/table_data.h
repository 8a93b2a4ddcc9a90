#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/table_schema.h"

namespace cs {

// One cell: its text, the state of a CheckState box, and for columns that record it the index of the
// item last chosen in the cell's combo (-1: none).
struct Cell {
    std::string text{};
    bool checked = false;
    int choiceIndex = -1;
    bool operator==(const Cell&) const = default;
};

// The content of one grid: data rows 1..Data_Rows(), columns 0..Column_Count()-1 (column 0 holds the
// row number). The header row is not content: its texts come from the schema.
class GridData {
public:
    GridData(std::shared_ptr<const TableSchema> table, size_t gridIndex);

    const GridSchema& Schema() const { return table_->grids[index_]; }
    const ColumnSchema& Column(int col) const { return Schema().columns.at(col); }
    int Data_Rows() const { return rows_; }
    int Column_Count() const { return static_cast<int>(Schema().columns.size()); }

    Cell& At(int row, int col) { return cells_[Index(row, col)]; }
    const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
    const std::string& Text(int row, int col) const { return At(row, col).text; }
    void Set_Text(int row, int col, std::string text) { At(row, col).text = std::move(text); }
    bool Checked(int row, int col) const { return At(row, col).checked; }
    void Set_Checked(int row, int col, bool checked) { At(row, col).checked = checked; }

    // A check box of either kind as ticked or not: "Y" text, or the separate state.
    bool Is_Ticked(int row, int col) const;
    void Set_Ticked(int row, int col, bool ticked);

    bool Hidden(int col) const { return hidden_.at(col); }
    void Set_Hidden(int col, bool hidden) { hidden_.at(col) = hidden; }
    const std::vector<std::string>& Choices(int col) const { return choices_.at(col); }
    void Set_Choices(int col, std::vector<std::string> choices) { choices_.at(col) = std::move(choices); }

    // The cell of a freshly shown or inserted row in that column.
    const Cell& Reset_Cell(int col) const { return resetCells_.at(static_cast<size_t>(col)); }
    // Every row as a freshly shown grid: row numbers, reset values, the copied-row flag cleared.
    void Reset();
    // One row as a freshly shown grid has it, its number included.
    void Reset_Row(int row);
    // The row's number in column 0, as a reset leaves it.
    void Number_Row(int row);
    // Changes the number of data rows (a window whose size depends on its settings), then resets.
    void Set_Data_Rows(int rows);

    // The key decides which rows are saved: blank after trimming, or truly empty for untrimmed keys.
    bool Key_Is_Blank(int row) const;
    // The leading run of rows whose key is not blank: the rows that are saved and checked.
    int Saved_Row_Count() const;
    // Every cell holds the same text and tick as in the other grid (the recorded combo choices aside).
    bool Same_Cells(const GridData& other) const;

    // Copied-row flag: a row of this grid was copied since the window was shown.
    bool Do_Copy = false;

private:
    // Position of a cell in cells_; std::out_of_range outside the grid.
    size_t Index(int row, int col) const {
        if (row < 1 || row > rows_ || col < 0 || col >= columns_) Throw_Outside(row, col);
        return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(col);
    }
    [[noreturn]] static void Throw_Outside(int row, int col);

    std::shared_ptr<const TableSchema> table_;
    size_t index_;
    int rows_ = 0;
    int columns_ = 0;
    // Row after row in one block: a grid of thousands of rows is one allocation, and a reset or a read
    // walks memory in order.
    std::vector<Cell> cells_;
    std::vector<Cell> resetCells_;  // Reset_Cell of each column, worked out once
    std::vector<bool> hidden_;
    std::vector<std::vector<std::string>> choices_;
};

// A table window's whole content: one GridData per grid of the schema.
struct TableData {
    explicit TableData(TableSchema schema);

    std::shared_ptr<const TableSchema> schema;
    std::vector<GridData> grids;

    GridData& Grid(size_t index) { return grids.at(index); }
    const GridData& Grid(size_t index) const { return grids.at(index); }
    void Reset();
};

}  // namespace cs
