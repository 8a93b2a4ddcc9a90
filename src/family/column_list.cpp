/*
 * Builds grid columns through ColumnList and provides two free helpers for checks and text
 * numbers. ColumnList holds a reference to the grid's columns vector, so the GridSchema must
 * outlive it. Each column method draws the next header and then the next hint. When a list runs
 * short, vector::at throws std::out_of_range. The row-number column uses a header but no hint, so
 * the header list is one entry longer than the hint list.
 */
#include "family/column_list.h"

#include <utility>

#include "foundation/helpers.h"

namespace cs {

ColumnList::ColumnList(GridSchema& grid, std::vector<int> headers, std::vector<int> hints)
    : columns_(grid.columns), headers_(std::move(headers)), hints_(std::move(hints)) {
    // This consumes headers_[0] only, so the first texted column gets headers_[1] together with
    // hints_[0].
    columns_.push_back(RowNumberColumn(Next_Header()));
}

void ColumnList::Enable(int width) {
    const int header = Next_Header();
    columns_.push_back(EnableColumn(header, width, Next_Hint(), kLightOrange));
}

void ColumnList::Text(const char* attribute, int width, Rgb colour) {
    const int header = Next_Header();
    columns_.push_back(TextColumn(header, attribute, width, Next_Hint(), colour));
}

void ColumnList::Pick(const char* attribute, int width, std::vector<std::string> choices, Rgb colour) {
    const int header = Next_Header();
    columns_.push_back(PickColumn(header, attribute, width, Next_Hint(), std::move(choices), colour));
}

void ColumnList::Flag(const char* attribute, int width, Rgb colour) {
    const int header = Next_Header();
    columns_.push_back(FlagColumn(header, attribute, width, Next_Hint(), colour));
}

void ColumnList::Check(const char* attribute, int width, Rgb colour) {
    const int header = Next_Header();
    columns_.push_back(CheckTextColumn(header, attribute, width, Next_Hint(), colour));
}

void ColumnList::Add(const std::function<ColumnSchema(int header, int hint, int col)>& make) {
    const int header = Next_Header();
    const int hint = Next_Hint();
    // The index passed is the size before the push, which is the index the new column will have.
    // For example, after the row number and Enable the size is 2, so the column gets 2.
    columns_.push_back(make(header, hint, static_cast<int>(columns_.size())));
}

std::optional<Message> First_Row_Failure(const GridData& grid, int enableColumn,
                                         const std::function<std::optional<Message>(int row)>& checkRow) {
    // Rows are numbered from 1, and the count is read once before the loop.
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        // An enableColumn of 0 or less checks every row. Otherwise the comparison is exact, so a
        // trimmed "y" or "N" row is skipped.
        if (enableColumn > 0 && Trim(grid.Text(row, enableColumn)) != "Y") continue;
        // The scan stops at the first row whose check returns a message; later rows are not
        // checked.
        if (std::optional<Message> failure = checkRow(row)) return failure;
    }
    return std::nullopt;
}

// A count of 0 or less gives an empty vector. For example, Text_Numbers(2520, 3) gives 2520, 2521,
// 2522.
std::vector<int> Text_Numbers(int first, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(first + i);
    return numbers;
}

// No header or hint is consumed here, so the column after a gap still gets the next numbers in the
// lists.
void ColumnList::Gap() { columns_.push_back(Hidden(TextColumn(kNoText, "", 0, kNoText))); }

}  // namespace cs
