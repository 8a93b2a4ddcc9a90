#include "foundation/shared_state.h"

namespace cs {

void SharedState::Set_Program_Folder(const std::filesystem::path& progPath) {
    Prog_Path = progPath;
    Master_Path = progPath / "MASTER";
    Projects_Path = progPath / "PROJECTS";
    Language_Path = progPath / "LANGUAGE";
}

std::filesystem::path Executable_Folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace cs
