// What the atomic writers of every system share: the one-call write and the temporary files' names.
#include <algorithm>
#include <cctype>

#include "foundation/atomic_file.h"

namespace cs {

void Write_File_Atomically(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    PendingFile(file, bytes, flush).Commit();
}

bool Is_Temporary_Of(const std::string& name, const std::string& target) {
    constexpr size_t kSuffix = 6;  // mkstemp's XXXXXX
    if (name.size() != target.size() + 1 + kSuffix || !name.starts_with(target) || name[target.size()] != '.')
        return false;
    return std::all_of(name.end() - kSuffix, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace cs
