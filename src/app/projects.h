#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace cs {

struct SharedState;

// Creates the configuration folder `name` under PROJECTS with its bin folder, and makes it the open
// configuration. Returns 0 on success or the number of the text that refuses the name:
// 107 empty, 106 a folder of that name exists (in any letter case, Unicode letters included), 105 a name
// the folder cannot have.
int Create_Project(SharedState& state, const std::string& name);

// True when the name can serve as a folder name on every system a configuration may be copied to, stays
// inside PROJECTS and is listed by Open (no leading ".").
bool Is_Portable_Project_Name(const std::string& name);

// Folder names under PROJECTS, hidden entries left out, sorted by name with letter case ignored.
std::vector<std::string> Load_Existing_Configuration(const std::filesystem::path& projectsPath);

// Position of name in the list, comparing without regard to letter case (Unicode letters included); -1
// when absent.
int Search_Open_Conf(const std::vector<std::string>& list, const std::string& name);

// The open configuration's folder name (Project_Path without its PROJECTS part), or empty.
std::string Open_Configuration_Name(const SharedState& state);

// Makes `name` the open configuration (an empty name closes it) and sets the file paths.
void Open_Configuration(SharedState& state, const std::string& name);

}  // namespace cs
