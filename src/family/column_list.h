#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"
#include "tables/table_schema.h"

namespace cs {

// Builds a grid's columns from left to right, handing out the window's header and hint numbers in column
// order, so a schema reads like its window's column table. The row-number column takes the first header.
class ColumnList {
public:
    ColumnList(GridSchema& grid, std::vector<int> headers, std::vector<int> hints);

    void Enable(int width = 50);  // "Y" fresh and when absent
    void Text(const char* attribute, int width, Rgb colour = kWhite);
    void Pick(const char* attribute, int width, std::vector<std::string> choices, Rgb colour = kWhite);
    void Flag(const char* attribute, int width, Rgb colour = kLightBlue);   // empty fresh, "N" when absent
    void Check(const char* attribute, int width, Rgb colour = kLightBlue);  // empty fresh and when absent
    // A column built by the caller from its header, its hint and its index.
    void Add(const std::function<ColumnSchema(int header, int hint, int col)>& make);
    // A hidden column that is neither written nor read, without texts: a gap in the file's columns.
    void Gap();

private:
    int Next_Header() { return headers_.at(header_++); }
    int Next_Hint() { return hints_.at(hint_++); }

    std::vector<ColumnSchema>& columns_;
    std::vector<int> headers_;
    std::vector<int> hints_;
    size_t header_ = 0;
    size_t hint_ = 0;
};

// The saved rows of a grid from the first, skipping those whose Enable column (when the grid has one,
// enableColumn > 0) is not "Y" after trimming: the first failure the row check finds.
std::optional<Message> First_Row_Failure(const GridData& grid, int enableColumn,
                                         const std::function<std::optional<Message>(int row)>& checkRow);

// first, first + 1, ... : a run of consecutive text numbers.
std::vector<int> Text_Numbers(int first, int count);

}  // namespace cs
