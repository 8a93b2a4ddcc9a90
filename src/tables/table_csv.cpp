/*
 * Converts a grid to CSV text and back. Stored_Columns picks the columns that have a file
 * attribute, and both directions use that set. Export writes a byte-order mark, a header of
 * attribute names and one record per row through Cell_Attribute_Value. Import parses the bytes,
 * maps header names to columns and fills a reset copy of the grid row by row. It checks pick-list
 * values and keys, and assigns the copy to the caller's grid only at the end. Any thrown CsvError
 * therefore leaves the grid as it was.
 */
#include "tables/table_csv.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "foundation/helpers.h"
#include "tables/table_file.h"

namespace cs {
namespace {

// The grid's stored columns, in file order.
std::vector<int> Stored_Columns(const GridData& grid) {
    // Columns with an empty attribute are never written or matched.
    std::vector<int> columns;
    for (int col = 1; col < grid.Column_Count(); ++col)
        if (!grid.Column(col).attribute.empty()) columns.push_back(col);
    return columns;
}

bool Same_Ignoring_Case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> Column_Named(const GridData& grid, const std::string& name) {
    const std::vector<int> columns = Stored_Columns(grid);
    // The exact pass runs first, so when two attributes differ only in case, the exact one wins.
    for (const int col : columns)
        if (grid.Column(col).attribute == name) return col;
    for (const int col : columns)
        if (Same_Ignoring_Case(grid.Column(col).attribute, name)) return col;
    return std::nullopt;
}

// A record whose fields are all empty counts as an empty line, even though it has separators.
bool Has_Text(const CsvRecord& record) {
    return std::any_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return !f.empty(); });
}

// A pick list offers only its choices; an empty cell is a choice not made yet, as after a reset.
bool Offered(const GridData& grid, int col, const std::string& value) {
    const ColumnSchema& column = grid.Column(col);
    // Only plain pick lists are checked; other kinds, attribute-driven lists, empty values and
    // lists with no choices accept anything.
    if (column.kind != CellKind::PickList || column.fromAttribute || value.empty()) return true;
    const std::vector<std::string>& choices = grid.Choices(col);
    return choices.empty() || std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace

std::string Grid_To_Csv(const GridData& grid, char separator, CsvRows which) {
    const std::vector<int> columns = Stored_Columns(grid);
    std::vector<std::string> fields;
    for (const int col : columns) fields.push_back(grid.Column(col).attribute);
    std::string csv(kUtf8Bom);
    csv += Csv_Record(fields, separator);
    // Saved stops at the first blank key, while Every writes all data rows, empty ones included.
    const int rows = which == CsvRows::Every ? grid.Data_Rows() : grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        fields.clear();
        for (const int col : columns) fields.push_back(Cell_Attribute_Value(grid, row, col));
        csv += Csv_Record(fields, separator);
    }
    return csv;
}

// A decimal mark of ',' gives ';', and '.' or any other mark gives ','.
char Csv_Separator_For(char decimalMark) { return decimalMark == ',' ? ';' : ','; }

CsvImport Grid_From_Csv(GridData& grid, std::string_view bytes, CsvRows which) {
    const CsvText csv = Parse_Csv(bytes);
    auto header = std::find_if(csv.records.begin(), csv.records.end(), Has_Text);
    if (header == csv.records.end()) throw CsvError(Csv_Line_Message(1, {1184}));

    CsvImport result;
    std::vector<std::optional<int>> columnOf;  // per field of a record: the grid column it fills
    std::vector<int> taken;
    for (const std::string& rawName : header->fields) {
        const std::string name = Trim(rawName);
        std::optional<int> col = Column_Named(grid, name);
        // The second use of a name maps to nothing and is reported among the ignored columns.
        // Empty names are neither mapped nor reported.
        if (col && std::find(taken.begin(), taken.end(), *col) != taken.end()) col.reset();  // a repeated name
        if (col)
            taken.push_back(*col);
        else if (!name.empty())
            result.ignoredColumns.push_back(name);
        columnOf.push_back(col);
    }
    if (taken.empty()) throw CsvError(Csv_Line_Message(header->line, {1185}));

    // Filling a reset copy keeps reset values in columns the file lacks and keeps the caller's
    // grid untouched until the end.
    GridData filled = grid;
    filled.Reset();
    std::vector<int> lineOfRow;
    const bool everyRow = which == CsvRows::Every;
    for (auto record = header + 1; record != csv.records.end(); ++record) {
        const int row = static_cast<int>(lineOfRow.size()) + 1;
        // In Saved mode empty records are skipped. In Every mode each one becomes an empty row
        // until the grid is full, and after that they are skipped. A record with text past the
        // last row throws below, so with 50 rows the 51st such record fails.
        if (!Has_Text(*record) && (!everyRow || row > filled.Data_Rows())) continue;
        if (row > filled.Data_Rows())
            throw CsvError(Csv_Line_Message(record->line, {1176, std::to_string(filled.Data_Rows()), 1177}));
        lineOfRow.push_back(record->line);
        // Fields beyond the header are dropped, and a short record leaves its remaining columns at
        // their reset value.
        for (size_t i = 0; i < record->fields.size() && i < columnOf.size(); ++i) {
            if (!columnOf[i]) continue;
            const int col = *columnOf[i];
            const std::string& value = record->fields[i];
            if (!Offered(filled, col, value))
                throw CsvError(Csv_Line_Message(record->line, {1178, filled.Column(col).attribute, 1179, value}));
            Set_Cell_From_Attribute(filled, row, col, value);
        }
    }
    // Only in Saved mode: a filled row with a blank key would cut the saved rows short, so the
    // error names that row's source line.
    for (int row = 1; row <= static_cast<int>(lineOfRow.size()) && !everyRow; ++row)
        if (filled.Key_Is_Blank(row)) {
            const std::string& key = filled.Column(filled.Schema().keyColumn).attribute;
            throw CsvError(Csv_Line_Message(lineOfRow[static_cast<size_t>(row - 1)], {1181, key, 1182}));
        }
    result.rows = static_cast<int>(lineOfRow.size());
    grid = std::move(filled);
    return result;
}

}  // namespace cs
