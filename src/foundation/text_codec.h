#pragma once
#include <string>
#include <string_view>

namespace cs {

// UTF-8 <-> UTF-16. Malformed UTF-8 sequences decode to U+FFFD, unpaired surrogates encode as U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view utf8);
std::string Utf16_To_Utf8(std::u16string_view utf16);
bool Is_Valid_Utf8(std::string_view bytes);

// Windows-1252, the code page of text files written by the program on Windows; undefined bytes
// map to the C1 control of the same value, as Windows itself does.
std::string Cp1252_To_Utf8(std::string_view bytes);

// The text of a file's bytes: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one the
// bytes are UTF-8 when they are valid UTF-8 and Windows-1252 otherwise.
std::u16string Decode_Text_File_Bytes(std::string_view bytes);

}  // namespace cs
