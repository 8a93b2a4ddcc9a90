#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tables/csv_codec.h"
#include "tables/table_data.h"

namespace cs {

// A grid as a CSV file and back. The header line holds the file's attribute names (the same in every
// language); each line after it is one saved row (the rows the table file holds), each cell as the file
// would hold it.

// Which rows the table file holds: the leading run of rows with a key (most tables), or every data row
// whatever its cells (a table with one row per byte of a device, where an empty row is a byte left out).
enum class CsvRows { Saved, Every };

// Export: byte-order mark, header, one record per saved row.
std::string Grid_To_Csv(const GridData& grid, char separator, CsvRows rows = CsvRows::Saved);
// The separator spreadsheet programs expect where the decimal mark is this one: ";" beside ",", else ",".
char Csv_Separator_For(char decimalMark);

struct CsvImport {
    int rows = 0;                             // rows filled from row 1
    std::vector<std::string> ignoredColumns;  // header names the grid has no column for
};

// Import: the grid's rows replaced by the file's. Columns are matched by their header names in any order
// (exactly, else ignoring case); columns the file lacks keep their reset value; lines with no text at all
// are skipped. Throws CsvError naming the line, leaving the grid as it was, for a file without a header
// line or without any column of the grid, a quote never closed, more rows than the grid holds, a value a
// pick list does not offer, or a row with an empty key (it would end the saved rows). With CsvRows::Every an
// empty line is an empty row and may have an empty key; only empty lines may follow the grid's last row.
CsvImport Grid_From_Csv(GridData& grid, std::string_view bytes, CsvRows rows = CsvRows::Saved);

}  // namespace cs
