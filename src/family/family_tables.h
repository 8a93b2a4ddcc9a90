#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/message.h"
#include "foundation/project_files.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// A family table file a project may hold, and how to check it the way its window's OK button does.
struct FamilyTable {
    const char* window;                            // "TFSetAccess"
    std::filesystem::path ProjectFiles::*file;     // &ProjectFiles::ModbusM_SetAccess
    // Reads the file (UserError when it is not well-formed) and returns the first failure of the
    // window's checks, or nothing when the file would be accepted.
    std::function<std::optional<Message>(const SharedState& state, const std::filesystem::path& file)> validate;
    // For the tables that are grids (all but TFDefOffset, whose rows come from the network file): the table
    // as the window holds it before reading its file (rows that depend on other files counted), and the
    // window's checks over its content. They let the CSV exchange fill a table and check it as OK does.
    std::function<TableData(const SharedState& state)> empty{};
    std::function<std::optional<Message>(const TableData& table)> check{};
};

// Every family table, in the program's window order.
std::vector<FamilyTable> Family_Tables();

}  // namespace cs
