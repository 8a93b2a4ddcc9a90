#pragma once
#include <optional>

#include "foundation/message.h"
#include "foundation/shared_state.h"

namespace cs {

// The checks of every family table file the open project holds (state.Files), in the program's window
// order: the first failure as its window would show it, or nothing. Files that do not exist are skipped;
// a file that is not well-formed throws UserError naming it.
std::optional<Message> First_Family_Failure(const SharedState& state);

}  // namespace cs
