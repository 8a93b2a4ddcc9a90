/*
 * Writes grid rows as CSV records and reads a CSV file's bytes back into records. Reading runs in
 * order: Csv_Bytes_To_Utf8 settles the encoding, Detect_Csv_Separator picks the separator from the
 * first line, and Parse_Csv walks the text once. The parse tracks the physical line, so each
 * record and each error names the line where it starts. Writing quotes a field only when
 * Needs_Quotes asks for it, doubling the quotes inside.
 */
#include "tables/csv_codec.h"

#include <array>
#include <utility>

#include "foundation/text_codec.h"

namespace cs {
namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

bool Needs_Quotes(std::string_view field, char separator) {
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos) return true;
    // A field like " x" has a blank at one end, so it is quoted and written as "\" x\"".
    return !field.empty() && (Is_Blank(field.front()) || Is_Blank(field.back()));
}

bool Is_Line_End(char c) { return c == '\r' || c == '\n'; }

}  // namespace

Message Csv_Line_Message(int line, std::initializer_list<Message::Part> reason) {
    // The message is text 1174 followed by the line number, and the reason's parts come after
    // them.
    Message message{1174, std::to_string(line)};
    message.parts.insert(message.parts.end(), reason.begin(), reason.end());
    return message;
}

std::string Csv_Field(std::string_view field, char separator) {
    if (!Needs_Quotes(field, separator)) return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string Csv_Record(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += Csv_Field(fields[i], separator);
    }
    line += "\r\n";
    return line;
}

std::string Csv_Bytes_To_Utf8(std::string_view bytes) {
    // A byte-order mark settles the encoding as UTF-8, so the rest is taken as it is without a
    // validity check.
    if (bytes.starts_with(kUtf8Bom)) return std::string(bytes.substr(kUtf8Bom.size()));
    if (Is_Valid_Utf8(bytes)) return std::string(bytes);
    return Utf16_To_Utf8(Decode_Text_File_Bytes(bytes));  // UTF-16 by its mark, else Windows-1252
}

char Detect_Csv_Separator(std::string_view text) {
    constexpr std::array<char, 3> kCandidates = {'\t', ';', ','};  // ties go to the earlier
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const char c : text) {
        // Quotes toggle the state, so a separator inside a quoted field is not counted; a doubled
        // quote toggles twice and leaves the state as it was.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (Is_Line_End(c)) break;
        for (size_t i = 0; i < kCandidates.size(); ++i)
            if (c == kCandidates[i]) ++counts[i];
    }
    // The search starts at ',', and a tie moves to an earlier candidate only when the count is
    // above 0. Tab 2, ';' 2, ',' 0 gives tab; all counts 0 keep ','.
    size_t best = 2;
    for (size_t i = 0; i < kCandidates.size(); ++i)
        if (counts[i] > counts[best] || (counts[i] == counts[best] && counts[i] > 0 && i < best)) best = i;
    return kCandidates[best];
}

CsvText Parse_Csv(std::string_view bytes) {
    const std::string text = Csv_Bytes_To_Utf8(bytes);
    CsvText csv;
    csv.separator = Detect_Csv_Separator(text);
    const char separator = csv.separator;
    const size_t size = text.size();
    size_t i = 0;
    int line = 1;
    while (i < size) {
        // Each pass of the outer loop reads one record and the loop stops at the end of the text,
        // so empty text gives no records and a final line break adds no empty record.
        CsvRecord record{line, {}};
        for (;;) {
            std::string field;
            if (text[i] == '"') {
                const int openedOn = line;
                ++i;
                for (;;) {
                    if (i >= size) throw CsvError(Csv_Line_Message(openedOn, {1175}));
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < size && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    // A line break inside quotes counts once: an LF, or a CR not followed by LF.
                    // The CR of a CR LF pair is counted by its LF.
                    if (c == '\n' || (c == '\r' && (i >= size || text[i] != '\n'))) ++line;
                    field += c;
                }
                // After the closing quote only a separator, a line end or the end of the text may
                // follow; "ab"c throws 1180, naming the line where the quote closed.
                if (i < size && text[i] != separator && !Is_Line_End(text[i]))
                    throw CsvError(Csv_Line_Message(line, {1180}));
            } else {
                while (i < size && text[i] != separator && !Is_Line_End(text[i])) field += text[i++];
            }
            record.fields.push_back(std::move(field));
            if (i < size && text[i] == separator) {
                ++i;
                // "a,b," gives the fields a, b and an empty one. A separator just before a line
                // break continues the loop, and the next pass reads an empty field that stops at
                // the line end.
                if (i < size) continue;
                record.fields.emplace_back();  // a separator closing the file leaves one more empty field
            }
            break;
        }
        // CR LF, a lone CR and a lone LF each end a line once.
        if (i < size && text[i] == '\r') ++i;
        if (i < size && text[i] == '\n') ++i;
        ++line;
        csv.records.push_back(std::move(record));
    }
    return csv;
}

}  // namespace cs
