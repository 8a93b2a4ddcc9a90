#include "foundation/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

long long g_writeLimit = -1;
bool g_killAtLimit = false;

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw UserError("Cannot write " + Utf8_From_Path(file) + ": " + std::strerror(error));
}

// Writes all bytes to fd; 0 or the system's error. The test seam limits only the new content.
enum class Seam { Applies, Ignored };
int Write_All(int fd, std::string_view bytes, Seam seam = Seam::Applies) {
    size_t written = 0;
    while (written < bytes.size()) {
        size_t chunk = bytes.size() - written;
        if (g_writeLimit >= 0 && seam == Seam::Applies) {
            if (static_cast<long long>(written) >= g_writeLimit) {
                if (g_killAtLimit) ::raise(SIGKILL);
                return ENOSPC;
            }
            chunk = std::min<size_t>(chunk, static_cast<size_t>(g_writeLimit) - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

// The file a name stands for: a symbolic link is followed to its target (which may not exist yet), so
// that saving replaces the target and the link stays a link.
std::filesystem::path Link_Target(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) Fail(file, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail(file, ELOOP);
}

// The folder refuses new files but the file itself may be written: the previous content goes to a
// backup in the system's temporary folder, flushed, before the file is rewritten in place. When the
// rewrite fails the previous content is put back; the backup is kept when even that fails.
void Write_In_Place(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view bytes) {
    const std::string previous = Read_Whole_File(target);
    std::error_code ignored;
    std::string backup =
        (std::filesystem::temp_directory_path(ignored) / (target.filename().native() + ".backup.XXXXXX")).native();
    const int backupFd = ::mkstemp(backup.data());
    if (backupFd < 0) Fail(file, errno);
    const int backupError = Write_All(backupFd, previous, Seam::Ignored);
    if (backupError != 0 || ::fsync(backupFd) != 0 || ::close(backupFd) != 0) {
        const int error = backupError != 0 ? backupError : errno;
        ::unlink(backup.c_str());
        Fail(file, error);
    }

    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::unlink(backup.c_str());
        Fail(file, error);
    }
    int error = Write_All(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0) {
        const bool restored = ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 &&
                              Write_All(fd, previous, Seam::Ignored) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (restored) {
            ::unlink(backup.c_str());
            Fail(file, error);
        }
        throw UserError("Cannot write " + Utf8_From_Path(file) + ": " + std::strerror(error) +
                        "; its previous content is kept in " + backup);
    }
    if (::close(fd) != 0) Fail(file, errno);
    ::unlink(backup.c_str());
}

}  // namespace

void Set_Write_Limit_For_Tests(long long bytes) { g_writeLimit = bytes; }
void Set_Kill_At_Write_Limit_For_Tests(bool kill) { g_killAtLimit = kill; }

PendingFile::PendingFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) : file_(file) {
    const std::filesystem::path target = Link_Target(file);
    // A read-only target stays protected, as a plain overwrite would be refused; the permission bits
    // decide, so that this holds for the administrator too.
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
        Fail(file, EACCES);

    std::string temp = target.native() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && exists && S_ISREG(info.st_mode)) {
            // The folder takes no new file: the file is rewritten in place when committed.
            inPlaceTarget_ = target;
            inPlaceBytes_ = std::string(bytes);
            return;
        }
        Fail(file, error);
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(file, error);
    };

    if (const int error = Write_All(fd, bytes); error != 0) abandon(error);
    if (exists) {
        // The replaced file keeps its permissions, and its owner and group as far as this process may
        // give them.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
            // Neither is this process's to give: the new file stays the saving user's.
        }
        if (::fchmod(fd, info.st_mode & 07777) != 0) abandon(errno);
    } else {
        // A new file gets the usual permissions for a created file, not mkstemp's private 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) abandon(errno);
    }
    if (flush == Flush::ToDisk && ::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail(file, error);
    }
    temp_ = std::move(temp);
    target_ = target;
}

PendingFile::~PendingFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void PendingFile::Commit() {
    if (!inPlaceTarget_.empty()) {
        Write_In_Place(file_, inPlaceTarget_, inPlaceBytes_);
        inPlaceTarget_.clear();
        return;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_.c_str());
        temp_.clear();
        Fail(file_, error);
    }
    temp_.clear();
}

}  // namespace cs
