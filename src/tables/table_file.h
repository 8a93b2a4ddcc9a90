#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tables/table_data.h"

namespace cs {

// Reading a table file into a freshly reset table. The document's first element is the root, whatever its
// name; child element i of the root (or of the grid's section, found by name) fills row i + 1; each column
// reads its attribute by name, a present attribute (even empty) giving the cell its text and an absent one
// leaving the column's default. Rows beyond the grid are ignored, as is a missing section.
//
// When the file is not well-formed or cannot be read (UserError with the file and the reason) the table is
// left reset. A missing file is an empty table.
void Read_Table(TableData& table, const std::filesystem::path& file);
void Read_Table_Text(TableData& table, std::string_view xml, const std::string& name);
// Read_Table, giving the file's text (none when there is no file): Read_Table_Text of it reads the same
// content again, so a window can tell later whether its table was edited without keeping a copy of it.
std::optional<std::string> Read_Table_Keeping_Text(TableData& table, const std::filesystem::path& file);

// One cell as its attribute holds it (a check box of its own as "Y"/"N", a column's own mapping where it
// has one), and a present attribute's value put into its cell. The file and the CSV exchange share them.
std::string Cell_Attribute_Value(const GridData& grid, int row, int col);
void Set_Cell_From_Attribute(GridData& grid, int row, int col, std::string_view value);

// The file as it is written: the root, the version comment after it, then for each grid (under its
// section when the table has sections) one row element per row from row 1 up to the first blank key,
// with every stored column's attribute in column order.
std::string Table_To_Xml(const TableData& table);
// The same, replacing the file atomically. Throws UserError with the file and the system's reason.
void Write_Table(const TableData& table, const std::filesystem::path& file);

}  // namespace cs
