#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cs {

// File names to and from the program's text, which is UTF-8 everywhere (names typed in a window, read
// from a file, given on the command line). A std::string given to std::filesystem is read in the C
// runtime's narrow encoding, which on Windows is not UTF-8; every path made from text, and every text
// made from a path, goes through these two instead.
// On POSIX a name is bytes and they are kept as they are, UTF-8 or not. On Windows a name is UTF-16:
// a malformed UTF-8 sequence becomes U+FFFD, and so does an unpaired surrogate in a name on the way
// back, rather than failing.
std::filesystem::path Path_From_Utf8(std::string_view text);
std::string Utf8_From_Path(const std::filesystem::path& path);

}  // namespace cs
