// Reading files (Windows): wide names, any length.
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "foundation/win_system.h"

namespace cs {

bool Project_File_Exists(const std::filesystem::path& file) {
    // A path part too long for the system is refused before any call, as a read error and never as
    // a missing file.
    if (win::Has_Overlong_Part(file))
        throw UserError("Cannot read " + Utf8_From_Path(file) + ": " + win::Reason(ERROR_FILENAME_EXCED_RANGE));
    // Any attributes at all, a folder's included, mean the path is there.
    if (::GetFileAttributesW(win::Long_Path(file).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = ::GetLastError();
    // Only these two errors mean missing. Access denied, for example, throws rather than passing
    // the file off as unsaved.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    throw UserError("Cannot read " + Utf8_From_Path(file) + ": " + win::Reason(error));
}

std::string Read_Whole_File(const std::filesystem::path& file, uint64_t maxBytes) {
    const auto fail = [&](const std::string& reason) -> std::string {
        throw UserError("Cannot read " + Utf8_From_Path(file) + ": " + reason);
    };
    if (win::Has_Overlong_Part(file)) return fail(win::Reason(ERROR_FILENAME_EXCED_RANGE));
    // The share flags let other processes keep reading, writing or deleting the file while it is
    // read here.
    const HANDLE handle = ::CreateFileW(win::Long_Path(file).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Opening a folder is refused as access denied; the user is better told what it is.
        std::error_code ignored;
        // If the folder test itself fails, ignored is set and the result is false, so the system's
        // own reason is reported.
        if (std::filesystem::is_directory(file, ignored)) return fail("Is a directory");
        return fail(win::Reason(error));
    }
    const auto close_and_fail = [&](const std::string& reason) -> std::string {
        ::CloseHandle(handle);
        return fail(reason);
    };
    // Pipes, character devices and the like are refused before reading, as they could block or
    // never end.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return close_and_fail("not a plain file (a FIFO, a device or a socket)");
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size)) return close_and_fail(win::Reason(::GetLastError()));
    // The size is checked before reading, so an oversized file is rejected without allocating for
    // it.
    if (static_cast<uint64_t>(size.QuadPart) > maxBytes)
        return close_and_fail("it holds " + std::to_string(size.QuadPart) + " bytes, more than the " +
                              std::to_string(maxBytes) + " such a file can have");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(handle, buffer, sizeof buffer, &read, nullptr))
            return close_and_fail(win::Reason(::GetLastError()));
        // A successful read of 0 bytes is end of file.
        if (read == 0) break;
        bytes.append(buffer, read);
        // Checked after each 64 KiB chunk, so growth past maxBytes during the read fails at most
        // one buffer late.
        if (bytes.size() > maxBytes) return close_and_fail("File too large");  // it grew while it was read
    }
    ::CloseHandle(handle);
    return bytes;
}

}  // namespace cs
