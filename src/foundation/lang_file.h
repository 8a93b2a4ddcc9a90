#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cs {

class TextTable;
struct SharedState;

// Applies one language file to the table: only lines "STR <number> = <text>" count. A file that cannot
// be read changes nothing. Returns false when the file could not be read.
bool Read_Lang_File(TextTable& table, const std::filesystem::path& file);
// A language file's bytes as text: a byte-order mark selects UTF-8 or UTF-16; without one the system's
// rule holds (Windows: the system's ANSI code page; elsewhere UTF-8, else Windows-1252).
std::u16string Decode_Lang_File_Bytes(std::string_view bytes);
// The same rules over a text already decoded (one call per file content).
void Apply_Lang_Text(TextTable& table, std::u16string_view text);

// Rebuilds the table for the selected language: English first, then <Language>.lng from the language
// folder; a missing file makes the language English (and English.lng, if present, is applied).
void Load_Language(SharedState& state);

// One line of a language file for text n, quoting the text with pilcrows where its blanks or its
// first character would otherwise be lost on reading.
std::string Lang_File_Line(int number, const std::string& text);

}  // namespace cs
