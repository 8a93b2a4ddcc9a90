#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cs {

// UTF-8 <-> UTF-16. Malformed UTF-8 sequences decode to U+FFFD, unpaired surrogates encode as U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view utf8);
std::string Utf16_To_Utf8(std::u16string_view utf16);
bool Is_Valid_Utf8(std::string_view bytes);
// Offset of the first byte that does not start a valid UTF-8 sequence; nullopt when all are valid.
std::optional<size_t> First_Invalid_Utf8(std::string_view bytes);

// The first character of a UTF-8 text that a one-byte text of the device cannot hold: the device keeps
// the low byte of each UTF-16 unit, so a character whose low byte is zero (U+0100, U+0200 ...) would end
// the text there, and one beyond U+FFFF would become two unrelated bytes. nullopt when every one fits.
std::optional<char32_t> First_Unstorable_One_Byte_Char(std::string_view utf8);
// "U+0100"
std::string Code_Point_Name(char32_t c);

// Windows-1252, the code page of text files written by the program on Windows; undefined bytes
// map to the C1 control of the same value, as Windows itself does.
std::string Cp1252_To_Utf8(std::string_view bytes);

// The text of a file's bytes: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one the
// bytes are UTF-8 when they are valid UTF-8 and Windows-1252 otherwise.
std::u16string Decode_Text_File_Bytes(std::string_view bytes);

}  // namespace cs
