#pragma once
#include <string_view>
#include <vector>

#include "family/window_entry.h"

namespace cs {

// Every window of the program but the main window and About, in the order Change_Language follows: this
// model's windows, then the family's (Family_Tables). Adding a window is adding its entry here or there.
const std::vector<WindowEntry>& Window_Registry();

// The entry of a window by its name; std::out_of_range naming it when there is none.
const WindowEntry& Window_Entry(std::string_view window);

// The entries that edit a project file, in the order validate checks them and the CSV exchange lists them:
// the files of the main window's steps in step order, then the others in the registry's order.
std::vector<const WindowEntry*> Project_File_Entries();

}  // namespace cs
