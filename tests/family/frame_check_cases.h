#pragma once
// What the check tests of the CAN, CANopen and J1939 tables share: three good rows in every grid, a few
// cells of row 3 of one grid changed, the table's check run.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"
#include "tables/test_schemas.h"

namespace cs::test {

using Changes = std::vector<std::pair<int, std::string>>;

template <class Check>
std::optional<Message> Check_Changed_Row3(TableSchema schema, Check check,
                                          const std::vector<std::vector<std::string>>& goodRows, size_t grid,
                                          const Changes& changes) {
    TableData table(std::move(schema));
    for (size_t g = 0; g < table.grids.size(); ++g) {
        table.Grid(g).Set_Data_Rows(3);  // small, so the many cases run fast
        for (int row = 1; row <= 3; ++row) Fill_Row(table.Grid(g), row, goodRows.at(g));
    }
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(3, col, text);
    return check(table);
}

inline Message Row3_Error(int prefix, int text) { return Message{prefix, "3", text}; }

}  // namespace cs::test
