#pragma once
#include <filesystem>
#include <string>

namespace cs::test {

// A fresh folder removed again at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string Read_File(const std::filesystem::path& file);
void Write_File(const std::filesystem::path& file, const std::string& bytes);

}  // namespace cs::test
