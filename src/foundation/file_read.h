#pragma once
#include <filesystem>
#include <string>

namespace cs {

// The whole content of a file. Throws UserError "Cannot read <file>: <reason>" when it is missing, a
// folder, or cannot be read.
std::string Read_Whole_File(const std::filesystem::path& file);

}  // namespace cs
