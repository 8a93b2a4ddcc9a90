// Replacing files atomically (Windows): a flushed temporary file beside the target, moved over it with
// MoveFileExW; wide names of any length.
#include <algorithm>
#include <random>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "foundation/win_system.h"

namespace cs {
namespace {

long long g_writeLimit = -1;
bool g_killAtLimit = false;

[[noreturn]] void Fail(const std::filesystem::path& file, DWORD error) {
    throw UserError("Cannot write " + Utf8_From_Path(file) + ": " + win::Reason(error));
}

// Writes all bytes; 0 or the system's error. The test seam stops the write as a full disk would.
DWORD Write_All(HANDLE handle, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        size_t chunk = std::min<size_t>(bytes.size() - written, 1u << 30);
        if (g_writeLimit >= 0) {
            if (static_cast<long long>(written) >= g_writeLimit) {
                if (g_killAtLimit) ::TerminateProcess(::GetCurrentProcess(), 9);
                return ERROR_DISK_FULL;
            }
            chunk = std::min<size_t>(chunk, static_cast<size_t>(g_writeLimit) - written);
        }
        DWORD done = 0;
        if (!::WriteFile(handle, bytes.data() + written, static_cast<DWORD>(chunk), &done, nullptr))
            return ::GetLastError();
        written += done;
    }
    return 0;
}

// The file a name stands for: a symbolic link is followed to its target, so that saving replaces the
// target and the link stays a link.
std::filesystem::path Link_Target(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) Fail(file, static_cast<DWORD>(error.value()));
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail(file, ERROR_CANT_RESOLVE_FILENAME);
}

// The target's name, a dot and six letters or digits, as Is_Temporary_Of expects.
std::wstring Temporary_Name(const std::wstring& target) {
    static std::mt19937 random(std::random_device{}() ^ ::GetCurrentProcessId());
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring name = target + L".";
    for (int i = 0; i < 6; ++i) name += static_cast<wchar_t>(kLetters[random() % (sizeof kLetters - 1)]);
    return name;
}

}  // namespace

void Set_Write_Limit_For_Tests(long long bytes) { g_writeLimit = bytes; }
void Set_Kill_At_Write_Limit_For_Tests(bool kill) { g_killAtLimit = kill; }

PendingFile::PendingFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) : file_(file) {
    if (win::Has_Overlong_Part(file)) Fail(file, ERROR_FILENAME_EXCED_RANGE);
    const std::filesystem::path target = Link_Target(file);
    const std::wstring targetName = win::Long_Path(target);
    // A read-only target stays protected, as a plain overwrite would be refused.
    const DWORD attributes = ::GetFileAttributesW(targetName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        Fail(file, ERROR_ACCESS_DENIED);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        Fail(file, ERROR_ACCESS_DENIED);

    std::wstring temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = Temporary_Name(targetName);
        handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) Fail(file, ::GetLastError());
    }
    if (handle == INVALID_HANDLE_VALUE) Fail(file, ERROR_FILE_EXISTS);

    DWORD error = Write_All(handle, bytes);
    if (error == 0 && flush == Flush::ToDisk && !::FlushFileBuffers(handle)) error = ::GetLastError();
    if (!::CloseHandle(handle) && error == 0) error = ::GetLastError();
    if (error != 0) {
        ::DeleteFileW(temp.c_str());
        Fail(file, error);
    }
    temp_ = win::Narrow(temp);
    target_ = target;
}

PendingFile::~PendingFile() {
    if (!temp_.empty()) ::DeleteFileW(win::Wide(temp_).c_str());
}

void PendingFile::Commit() {
    const std::wstring temp = win::Wide(temp_);
    if (!::MoveFileExW(temp.c_str(), win::Long_Path(target_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(temp.c_str());
        temp_.clear();
        Fail(file_, error);
    }
    temp_.clear();
}

}  // namespace cs
