#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/message.h"
#include "foundation/project_files.h"
#include "foundation/shared_state.h"

namespace cs {

// A family table file a project may hold, and how to check it the way its window's OK button does.
struct FamilyTable {
    const char* window;                            // "TFSetAccess"
    std::filesystem::path ProjectFiles::*file;     // &ProjectFiles::ModbusM_SetAccess
    // Reads the file (UserError when it is not well-formed) and returns the first failure of the
    // window's checks, or nothing when the file would be accepted.
    std::function<std::optional<Message>(const SharedState& state, const std::filesystem::path& file)> validate;
};

// Every family table, in the program's window order.
std::vector<FamilyTable> Family_Tables();

}  // namespace cs
