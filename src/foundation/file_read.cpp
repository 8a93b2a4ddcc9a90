/*
 * Tells whether a project file exists. Not_found gives false, any other status error throws
 * UserError naming the file, and any other status gives true.
 */
#include "foundation/file_read.h"

#include "foundation/user_error.h"

namespace cs {

bool Project_File_Exists(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (error) throw UserError("Cannot read " + file.string() + ": " + error.message());
    return true;
}

}  // namespace cs
