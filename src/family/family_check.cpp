#include "family/family_check.h"

#include <filesystem>

#include "family/family_tables.h"
#include "foundation/file_read.h"

namespace cs {

std::optional<Message> First_Family_Failure(const SharedState& state) {
    for (const FamilyTable& table : Family_Tables()) {
        const std::filesystem::path& file = state.Files.*table.file;
        if (!Project_File_Exists(file)) continue;
        if (std::optional<Message> failure = table.validate(state, file)) return failure;
    }
    return std::nullopt;
}

}  // namespace cs
