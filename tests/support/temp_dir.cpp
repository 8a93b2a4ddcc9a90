/*
 * Makes and removes the per-test folders, and reads and writes whole files for the tests. The
 * constructor tries random names under the system temporary folder until one can be created. The
 * destructor gives the owner write access back throughout the tree before deleting it.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace cs::test {

TempDir::TempDir() {
    // The generator is seeded once per program, so successive folders get different names.
    static std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name ends in a number below 10^9, for example cs40518-test-123456789.
        path_ = std::filesystem::temp_directory_path() / ("cs40518-test-" + std::to_string(random() % 1000000000));
        std::error_code error;
        // create_directory returns false when the name is taken, and another name is tried. After
        // 100 taken names the constructor throws.
        if (std::filesystem::create_directory(path_, error)) {
            // Permissions are limited to the owner.
            std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // Errors are collected in error and never thrown, so the destructor cannot throw.
    std::error_code error;
    // Tests make files read-only on purpose; give the owner write access back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string Read_File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file yields an empty string, not an error.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write_File(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace cs::test
