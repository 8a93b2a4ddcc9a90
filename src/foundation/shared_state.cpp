/*
 * Sets the program folder and the MASTER, PROJECTS and LANGUAGE folders directly beneath it.
 */
#include "foundation/shared_state.h"

namespace cs {

void SharedState::Set_Program_Folder(const std::filesystem::path& progPath) {
    Prog_Path = progPath;
    Master_Path = progPath / "MASTER";
    Projects_Path = progPath / "PROJECTS";
    Language_Path = progPath / "LANGUAGE";
}

}  // namespace cs
