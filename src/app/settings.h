#pragma once
#include <filesystem>

namespace cs {

struct SharedState;

// Montavor.xml beside the program: last configuration, last device address, language, four options.
std::filesystem::path Settings_File(const SharedState& state);

// Fills Project_Name, Device_IP, Language and the four flags; each value that is missing or cannot be
// read keeps its default, as does a configuration or language name that fails the configuration name
// rule. A file that is absent, unreadable or not well-formed gives all defaults.
void Read_Settings(SharedState& state);

// Writes the whole file from the shared state (atomically). Throws UserError when it cannot be written.
void Save_Settings(const SharedState& state);

}  // namespace cs
