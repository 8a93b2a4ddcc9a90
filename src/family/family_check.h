#pragma once
#include <optional>

#include "foundation/message.h"
#include "foundation/project_files.h"
#include "foundation/shared_state.h"

namespace cs {

// What the project's files are checked for: `validate` checks every file a window edits, a compile the
// files the compiler reads.
enum class CheckFor { Validate, Compile };

// The checks of the open project's files (state.Files) through the window registry, in its file order: the
// first failure as its window would show it, or nothing. Files that do not exist are skipped (ParGen.xml
// is checked as the window's defaults by validate); a file that is not well-formed throws UserError naming it.
std::optional<Message> First_Project_Failure(const SharedState& state, CheckFor purpose);

// The same over the family's table files alone.
std::optional<Message> First_Family_Failure(const SharedState& state);

// Whether none of the files the compiler reads exists: a compile would send nothing but defaults.
bool Has_None_Of_The_Compiled_Files(const ProjectFiles& files);

}  // namespace cs
