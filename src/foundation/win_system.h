#pragma once
// Shared by the Windows forms of the platform pieces (*_win.cpp): names as UTF-16, long paths and the
// system's reasons.
#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace cs::win {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A file name the wide file functions take at any length: absolute, with "\" only, and with the "\\?\"
// prefix (for a share "\\?\UNC\server\share\...") that lifts the limit of 260 characters.
std::wstring Long_Path(const std::filesystem::path& file);

// Whether a part of the name is longer than the 255 characters any Windows file system allows: such a
// name is refused as "too long" before the system is asked (which would call it missing).
bool Has_Overlong_Part(const std::filesystem::path& file);

// The words for an error code (GetLastError()): the usual file errors as on POSIX systems, so that both
// builds say the same; any other in the system's words.
std::string Reason(DWORD error);

}  // namespace cs::win
