#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/message.h"

namespace cs {

// CSV as spreadsheet programs read and write it (RFC 4180): records end with CR LF, a field holding the
// separator, a quote, a line break or blanks at either end is quoted, a quote inside doubles. Written in
// UTF-8 after a byte-order mark, which makes spreadsheet programs take it as UTF-8.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A failure in a CSV file, worded for the user and naming the line (text 1174 "Line " + number + reason).
class CsvError : public std::runtime_error {
public:
    explicit CsvError(Message message) : std::runtime_error(Describe(message)), message_(std::move(message)) {}
    const Message& User_Message() const { return message_; }

private:
    Message message_;
};

// "Line " + line + the reason's text (and any values after it).
Message Csv_Line_Message(int line, std::initializer_list<Message::Part> reason);

struct CsvRecord {
    int line = 0;  // the file's line the record starts on, from 1
    std::vector<std::string> fields;
};

struct CsvText {
    char separator = ',';
    std::vector<CsvRecord> records;
};

std::string Csv_Field(std::string_view field, char separator);
// The fields as one record, closed by CR LF.
std::string Csv_Record(const std::vector<std::string>& fields, char separator);

// A file's bytes as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 with its mark is converted, bytes
// that are not valid UTF-8 are taken as Windows-1252.
std::string Csv_Bytes_To_Utf8(std::string_view bytes);
// The separator of the first line, outside quotes: the most frequent of tab, ";" and ","; "," when none.
char Detect_Csv_Separator(std::string_view text);
// The records of a file's bytes. Line breaks inside quotes stay as they are (CR LF or LF). Throws CsvError
// for a quote that is never closed or a closing quote followed by other text.
CsvText Parse_Csv(std::string_view bytes);

}  // namespace cs
