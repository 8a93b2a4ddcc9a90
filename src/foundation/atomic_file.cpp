#include "foundation/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/user_error.h"

namespace cs {
namespace {

long long g_writeLimit = -1;
bool g_killAtLimit = false;

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw UserError("Cannot write " + file.string() + ": " + std::strerror(error));
}

}  // namespace

void Set_Write_Limit_For_Tests(long long bytes) { g_writeLimit = bytes; }
void Set_Kill_At_Write_Limit_For_Tests(bool kill) { g_killAtLimit = kill; }

PendingFile::PendingFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) : file_(file) {
    // A read-only target stays protected, as a plain overwrite would be refused; the permission bits
    // decide, so that this holds for the administrator too.
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 &&
        ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0))
        Fail(file, EACCES);

    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail(file, errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(file, error);
    };

    size_t written = 0;
    while (written < bytes.size()) {
        size_t chunk = bytes.size() - written;
        if (g_writeLimit >= 0) {
            if (static_cast<long long>(written) >= g_writeLimit) {
                if (g_killAtLimit) ::raise(SIGKILL);
                abandon(ENOSPC);
            }
            chunk = std::min<size_t>(chunk, static_cast<size_t>(g_writeLimit) - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        written += static_cast<size_t>(n);
    }
    // The new file gets the usual permissions for a created file, not mkstemp's private 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0 || (flush == Flush::ToDisk && ::fsync(fd) != 0)) abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail(file, error);
    }
    temp_ = std::move(temp);
}

PendingFile::~PendingFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void PendingFile::Commit() {
    if (::rename(temp_.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_.c_str());
        temp_.clear();
        Fail(file_, error);
    }
    temp_.clear();
}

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
