#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// A grid table of a project, by the name of its file: what the CSV exchange and the report work on.
struct ProjectTable {
    std::string name;            // the file's name without ".xml": "IEC61850_Variables"
    std::filesystem::path file;  // in the project of the state it was listed for
    // The table as its window holds it before the file is read, and the window's checks on OK.
    std::function<TableData(const SharedState& state)> empty;
    std::function<std::optional<Message>(const TableData& table)> check;
};

// The grid tables of the window registry in its file order (the model's two tables, then the family's),
// with the paths of the state's open project.
std::vector<ProjectTable> Project_Tables(const SharedState& state);

}  // namespace cs
