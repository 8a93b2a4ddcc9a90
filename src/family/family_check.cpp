/*
 * Runs the window registry's file checks over the open project and returns the first failure.
 * First_Project_Failure walks Project_File_Entries and First_Family_Failure walks Family_Tables.
 * Both hand each entry to First_Failure, which resolves the entry's file in state.Files and calls
 * the entry's validate. The order of the entry lists therefore decides which failure is reported
 * when several files fail.
 */
#include "family/family_check.h"

#include <filesystem>

#include "family/family_tables.h"
#include "family/window_registry.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

// A missing file passes silently, unless this is a Validate run and the entry is marked
// checkedWhenMissing. In that case validate is called on a path that need not exist.
std::optional<Message> First_Failure(const SharedState& state, const WindowEntry& entry, CheckFor purpose) {
    const std::filesystem::path file = state.Files.In(entry.file);
    const bool missingChecked = purpose == CheckFor::Validate && entry.checkedWhenMissing;
    if (!missingChecked && !Project_File_Exists(file)) return std::nullopt;
    return entry.validate(state, file);
}

}  // namespace

std::optional<Message> First_Project_Failure(const SharedState& state, CheckFor purpose) {
    for (const WindowEntry* entry : Project_File_Entries()) {
        // A compile run skips entries the compiler does not read, so only files marked compiled
        // can fail it.
        if (purpose == CheckFor::Compile && !entry->compiled) continue;
        if (std::optional<Message> failure = First_Failure(state, *entry, purpose)) return failure;
    }
    return std::nullopt;
}

std::optional<Message> First_Family_Failure(const SharedState& state) {
    for (const FamilyTable& table : Family_Tables())
        if (std::optional<Message> failure = First_Failure(state, table, CheckFor::Validate)) return failure;
    return std::nullopt;
}

// Walks the whole Window_Registry rather than Project_File_Entries, and returns false at the first
// compiled entry whose file exists.
bool Has_None_Of_The_Compiled_Files(const ProjectFiles& files) {
    for (const WindowEntry& entry : Window_Registry())
        if (entry.compiled && Project_File_Exists(files.In(entry.file))) return false;
    return true;
}

}  // namespace cs
