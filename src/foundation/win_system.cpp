/*
 * Wraps Windows calls shared by the platform files: UTF-8/UTF-16 conversion, prefixed long-path
 * names and error codes as words. Each converter first asks for the size it needs, then converts
 * into a string of exactly that size.
 */
#include "foundation/win_system.h"

namespace cs::win {

std::wstring Wide(std::string_view utf8) {
    // An empty input returns at once, without asking the system for a size.
    if (utf8.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// C:\a\..\b.txt becomes \\?\C:\b.txt and \\srv\share\f becomes \\?\UNC\srv\share\f. The name is
// normalised first because the system resolves no '..' behind the prefix.
std::wstring Long_Path(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error) full = file;
    std::wstring name = full.lexically_normal().make_preferred().native();
    // A name that already has the prefix is returned unchanged, so repeated calls are harmless.
    if (name.starts_with(L"\\\\?\\")) return name;
    if (name.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + name.substr(2);
    return L"\\\\?\\" + name;
}

bool Has_Overlong_Part(const std::filesystem::path& file) {
    for (const std::filesystem::path& part : file)
        if (part.native().size() > 255) return true;
    return false;
}

std::string Reason(DWORD error) {
    // The common ones in the words the program uses on every system (its other messages are English too).
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "Permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "No space left on device";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return "File exists";
    case ERROR_DIRECTORY: return "Not a directory";
    case ERROR_WRITE_PROTECT: return "Read-only file system";
    default: break;
    }
    // Any other code takes the system's message; FormatMessageW allocates the buffer and LocalFree
    // releases it.
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words = length > 0 && text ? std::wstring(text, length) : L"";
    if (text) ::LocalFree(text);
    // Trailing line breaks, spaces and full stops are trimmed so the words fit inside a longer
    // message.
    while (!words.empty() &&
           (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ' || words.back() == L'.'))
        words.pop_back();
    if (words.empty()) return "system error " + std::to_string(error);
    return Narrow(words);
}

}  // namespace cs::win
