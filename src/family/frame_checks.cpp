/*
 * Shared helpers of the frame tables: identifier parsing, range and tick tests on grid cells, and
 * row error messages. It also provides the grid and position-column schemas and the packed-rows
 * check that sums byte counts against the data array. The table checks combine them: a per-row
 * check uses the cell tests and Row_Error, and Check_Packed_Rows runs it row by row.
 */
#include "family/frame_checks.h"

#include "foundation/helpers.h"

namespace cs {

std::optional<int64_t> Parse_Int_Or_Hex(std::string_view text) {
    // Only text of "0x" or "0X" plus at least one more character takes the hex path. "0x" alone,
    // and anything else, is parsed as decimal. No sign or blanks are accepted in the hex form.
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return Parse_Int(text);
    text.remove_prefix(2);
    // 15 hex digits stay below 2^60, so the accumulation below cannot overflow int64.
    if (text.size() > 15) return std::nullopt;  // beyond every identifier, and no overflow
    int64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Example: "0x1F" gives 1*16 + 15 = 31.
        value = value * 16 + digit;
    }
    return value;
}

namespace {

bool In_Range(std::optional<int64_t> value, int64_t low, int64_t high) {
    // A text that did not parse fails every range.
    return value && *value >= low && *value <= high;
}

}  // namespace

bool Cell_In_Range(const GridData& grid, int row, int col, int64_t low, int64_t high) {
    return In_Range(Parse_Int(grid.Text(row, col)), low, high);
}

bool Id_Cell_In_Range(const GridData& grid, int row, int col, int64_t low, int64_t high) {
    return In_Range(Parse_Int_Or_Hex(grid.Text(row, col)), low, high);
}

// Only "Y" after trimming counts; "y" or "1" is not ticked.
bool Cell_Ticked(const GridData& grid, int row, int col) { return Trim(grid.Text(row, col)) == "Y"; }

Message Row_Error(int prefix, int row, int text) { return Message{prefix, std::to_string(row), text}; }

Message Row_Position_Error(int prefix, int row, int text) {
    Message message = Row_Error(prefix, row, text);
    // The extra part is the array's last position, 1437, for texts that quote the allowed range.
    message.parts.emplace_back(std::to_string(kFrameLastPosition));
    return message;
}

// For section "CAN" this gives view ACG_CAN, page TS_CAN and rows under the element CAN.
GridSchema Page_Grid(const std::string& section, int pageCaption, int dataRows, int keyColumn) {
    GridSchema grid;
    grid.name = "ACG_" + section;
    grid.page = "TS_" + section;
    grid.section = section;
    grid.pageCaption = pageCaption;
    grid.dataRows = dataRows;
    grid.keyColumn = keyColumn;
    return grid;
}

void Append_Position_Columns(std::vector<ColumnSchema>& columns, const std::string& prefix, int count, int firstHeader,
                             int firstHint, bool withNone) {
    std::vector<std::string> choices;
    if (withNone) choices.emplace_back("None");
    // The choices are built once and shared by every column. With withNone, "None" comes first,
    // ahead of "0" to "1437".
    for (std::string& position : Number_Choices(0, kFrameLastPosition)) choices.push_back(std::move(position));
    for (int i = 0; i < count; ++i) {
        const std::string attribute = prefix + std::to_string(i + 1);
        columns.push_back(withNone
                              ? PickColumn(firstHeader + i, attribute, 60, firstHint + i, choices, kLightPink)
                              : EditListColumn(firstHeader + i, attribute, 75, firstHint + i, choices, kLightPink));
    }
}

// The result is the offset from firstColumn, not a column number. Blank cells pass under
// skipUnused, but "None" passes only when written exactly.
std::optional<int> First_Bad_Position(const GridData& grid, int row, int firstColumn, int count, bool skipUnused) {
    for (int i = 0; i < count; ++i) {
        const std::string& text = grid.Text(row, firstColumn + i);
        if (skipUnused && (Trim(text).empty() || text == "None")) continue;
        if (!In_Range(Parse_Int(text), 0, kFrameLastPosition)) return i;
    }
    return std::nullopt;
}

std::optional<Message> Check_Packed_Rows(const GridData& grid,
                                         const std::function<std::optional<Message>(int row)>& checkRow,
                                         int bytesColumn, int prefix, int totalText) {
    // Summed in int64, and each row is checked before its bytes are added, so a row's own error
    // outranks the total. Example: byte counts 1000 and 500 give 1500 > 1438 after row 2, so row 2
    // fails with totalText.
    int64_t total = 0;
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        if (std::optional<Message> failure = checkRow(row)) return failure;
        total += Str_To_Int_Def(grid.Text(row, bytesColumn), 0);
        if (total > kFrameDataArrayBytes) return Row_Error(prefix, row, totalText);
    }
    return std::nullopt;
}

}  // namespace cs
