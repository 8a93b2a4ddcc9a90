// Reading files (POSIX).
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"

namespace cs {

// A path that exists as a folder or a link also counts as there; only the status type decides.
bool Project_File_Exists(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before the error, so a missing file reads as not yet saved whatever error code comes
    // with it.
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (error) throw UserError("Cannot read " + Utf8_From_Path(file) + ": " + error.message());
    return true;
}

std::string Read_Whole_File(const std::filesystem::path& file, uint64_t maxBytes) {
    const auto fail = [&](int error) -> std::string {
        throw UserError("Cannot read " + Utf8_From_Path(file) + ": " + std::strerror(error));
    };
    // Opening a FIFO for reading would wait for a writer; non-blocking, the open returns at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // fail always throws; the return only satisfies the lambda's string type.
    if (fd < 0) return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // info starts zeroed, so when fstat itself fails S_ISDIR is false and the error from fstat
        // is reported.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return fail(error);
    }
    // Refused before any read, so a FIFO or device opened without blocking is never read from.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw UserError("Cannot read " + Utf8_From_Path(file) + ": not a plain file (a FIFO, a device or a socket)");
    }
    // The size is checked before reading anything, so an oversized file costs no memory.
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        throw UserError("Cannot read " + Utf8_From_Path(file) + ": it holds " + std::to_string(info.st_size) +
                        " bytes, more than the " + std::to_string(maxBytes) + " such a file can have");
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));  // one allocation unless the file grows meanwhile
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of 0 is end of file.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        bytes.append(buffer, static_cast<size_t>(n));
        // Checked after every chunk, so a file that grows past maxBytes fails within one 64 KiB
        // buffer of the limit. For example, with maxBytes 100 and a file that grows to 150 bytes,
        // the read fails with EFBIG.
        if (bytes.size() > maxBytes) {  // the file grew while it was read
            ::close(fd);
            return fail(EFBIG);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace cs
