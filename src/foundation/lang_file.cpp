/*
 * Reads language files into the text table and writes their lines. Read_Lang_File reads the bytes,
 * Decode_Lang_File_Bytes turns them into UTF-16, and each line goes to Apply_Line, which
 * overwrites at most one entry. Entries a file does not name keep their earlier text.
 */
#include "foundation/lang_file.h"

#include <vector>

#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/path_text.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"
#include "foundation/text_table.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

constexpr char16_t kPilcrow = u'\u00B6';

// CR, LF and CRLF each end a line. Blank lines stay as empty entries, and a last line without a
// break is kept.
std::vector<std::u16string_view> Split_Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

void Apply_Line(TextTable& table, std::u16string_view raw) {
    const std::u16string line = Trim(raw);
    if (line.rfind(u"STR", 0) != 0) return;
    const size_t equals = line.find(u'=');
    // The number runs from just behind "STR" up to, not including, the character before "=".
    std::u16string field;
    // For "STR 12 = x" the '=' is at 7, so the field is " 12", which trims to 12.
    if (equals != std::u16string::npos && equals >= 4) field = line.substr(3, equals - 4);
    const int64_t number = Str_To_Int_Def(Utf16_To_Utf8(Trim(field)), -1);
    // A missing or malformed number (read as -1), or one beyond the table's entries, changes
    // nothing.
    if (number < 0 || number >= table.Count()) return;

    if (equals == std::u16string::npos) return;
    std::u16string value = Trim(std::u16string_view(line).substr(equals + 1));
    if (value.empty()) return;
    if (const size_t comment = value.find(u"/#/"); comment != std::u16string::npos) {
        value = Trim(std::u16string_view(value).substr(0, comment));
        if (value.empty()) return;
    }
    // Trimming came first, so the blanks between pilcrows survive: "¶ a ¶" gives " a ".
    if (value.front() == kPilcrow) value.erase(0, 1);
    if (const size_t pilcrow = value.find(kPilcrow); pilcrow != std::u16string::npos) value.resize(pilcrow);
    table.Set(static_cast<int>(number), Utf16_To_Utf8(value));
}

}  // namespace

void Apply_Lang_Text(TextTable& table, std::u16string_view text) {
    for (std::u16string_view line : Split_Lines(text)) Apply_Line(table, line);
}

bool Read_Lang_File(TextTable& table, const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = Read_Whole_File(file);
    } catch (const UserError&) {
        return false;  // the table stays as it is, complete
    }
    Apply_Lang_Text(table, Decode_Lang_File_Bytes(bytes));
    return true;
}

// The default texts come first, so a file naming only some numbers still leaves every entry
// filled. A path that cannot be checked counts as missing.
void Load_Language(SharedState& state) {
    state.Text_Table.Load_Default_Texts();
    std::error_code error;
    const std::filesystem::path chosen = state.Language_Path / Path_From_Utf8(state.Language + ".lng");
    if (std::filesystem::is_regular_file(chosen, error)) {
        Read_Lang_File(state.Text_Table, chosen);
        return;
    }
    state.Language = "English";
    const std::filesystem::path english = state.Language_Path / "English.lng";
    if (std::filesystem::is_regular_file(english, error)) Read_Lang_File(state.Text_Table, english);
}

std::string Lang_File_Line(int number, const std::string& text) {
    const std::string pilcrow = "\xC2\xB6";
    // Quotes are added for an empty text, for blanks or control characters at an end (which
    // reading would trim), and for a leading pilcrow (which reading would drop).
    const bool needsQuotes = text.empty() || Trim(text) != text || text.rfind(pilcrow, 0) == 0;
    return "STR " + std::to_string(number) + " = " + (needsQuotes ? pilcrow + text + pilcrow : text);
}

}  // namespace cs
