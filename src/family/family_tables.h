#pragma once
#include <string_view>
#include <vector>

#include "family/window_entry.h"

namespace cs {

// A family table file a project may hold, its window, and how to check it the way the window's OK does.
using FamilyTable = WindowEntry;

// Every family window, in the program's window order (the order Change_Language follows).
const std::vector<FamilyTable>& Family_Tables();

}  // namespace cs
