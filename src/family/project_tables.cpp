/*
 * Lists the registry's project-file entries that supply an empty table, each named by its file
 * stem and placed in the state's open project.
 */
#include "family/project_tables.h"

#include "family/window_registry.h"
#include "foundation/path_text.h"

namespace cs {

std::vector<ProjectTable> Project_Tables(const SharedState& state) {
    std::vector<ProjectTable> tables;
    for (const WindowEntry* entry : Project_File_Entries()) {
        if (!entry->empty) continue;
        const std::filesystem::path file = state.Files.In(entry->file);
        tables.push_back({Utf8_From_Path(file.stem()), file, entry->empty, entry->check});
    }
    return tables;
}

}  // namespace cs
