#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace cs {

// The whole content of a file. Throws UserError "Cannot read <file>: <reason>" when it is missing, a
// folder, or cannot be read, and at once, without reading, when it is not a plain file (a FIFO, a
// device, or a link to one: such a file would hang or never end) or holds more than maxBytes.
std::string Read_Whole_File(const std::filesystem::path& file, uint64_t maxBytes = UINT64_MAX);

// Whether a project file is there: false when it does not exist (a file not yet saved), true when it
// does; throws UserError "Cannot read <file>: <reason>" when the system cannot even tell (a path too
// long, a folder that may not be entered), so such a file is never taken for a missing one.
bool Project_File_Exists(const std::filesystem::path& file);

}  // namespace cs
