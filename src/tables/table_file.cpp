#include "tables/table_file.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/xml_file.h"

namespace cs {
namespace {

// A column of a grid that is stored (one with an attribute), as reading and writing the file use it.
struct StoredColumn {
    int col = 0;
    const ColumnSchema* schema = nullptr;
    const Cell* reset = nullptr;  // the cell as a reset leaves it
    std::string_view name;        // views the schema's string, so it ends in a NUL
    size_t firstOfName = 0;       // the first stored column reading the same attribute
    bool plainText = false;       // a value is the cell's text as it is (no box of its own, no function)
};

// The stored columns of a grid in column order, and those that are not stored.
struct StoredColumns {
    explicit StoredColumns(const GridData& grid) {
        for (int col = 1; col < grid.Column_Count(); ++col) {
            const ColumnSchema& column = grid.Column(col);
            if (column.fromAttribute) readsOtherCells = true;
            if (column.attribute.empty()) {
                notStored.push_back(col);
                continue;
            }
            size_t first = 0;
            while (first < columns.size() && columns[first].name != column.attribute) ++first;
            columns.push_back({.col = col,
                               .schema = &column,
                               .reset = &grid.Reset_Cell(col),
                               .name = column.attribute,
                               .firstOfName = first,
                               .plainText = column.kind != CellKind::CheckState && !column.fromAttribute});
        }
    }
    size_t Size() const { return columns.size(); }
    // The stored column reading this attribute; `expected` is tried first. Size() when none does.
    size_t Find(const char* name, size_t expected) const {
        if (expected < Size() && Is_Name(columns[expected], name)) return columns[expected].firstOfName;
        for (size_t k = 0; k < Size(); ++k)
            if (Is_Name(columns[k], name)) return k;
        return Size();
    }
    // strcmp: its vector compare costs less than a loop over the bytes, whose end mispredicts as the names'
    // lengths change from column to column.
    static bool Is_Name(const StoredColumn& column, const char* attribute) {
        return std::strcmp(column.name.data(), attribute) == 0;
    }

    std::vector<StoredColumn> columns;
    std::vector<int> notStored;
    // A column read through its own function may write any cell of its row.
    bool readsOtherCells = false;
};

void Read_Absent(const ColumnSchema& column, Cell& cell) {
    if (!column.absentText) return;
    if (column.kind == CellKind::CheckState)
        cell.checked = *column.absentText == "Y";
    else
        cell.text.assign(*column.absentText);
}

// A present attribute's value put into its cell.
void Read_Present(GridData& grid, int row, const ColumnSchema& column, Cell& cell, std::string_view value) {
    if (column.fromAttribute)
        column.fromAttribute(grid, row, std::string(value));
    else if (column.kind == CellKind::CheckState)
        cell.checked = value != "N";  // only exactly "N" unticks
    else
        cell.text.assign(value);
}

// A stored column's cell from its attribute's value, nullptr when absent.
void Read_Value(GridData& grid, int row, const ColumnSchema& column, Cell& cell, const char* value) {
    if (value)
        Read_Present(grid, row, column, cell, value);
    else
        Read_Absent(column, cell);
}

// The attributes from `attribute` on matched to the stored columns (a file as written has them in column
// order, so the expected column is the next one); the first of two equal names counts. Each value points
// into the parsed document; nullptr: absent (a present value is at least ""). A parsed attribute always
// has a name: the empty name the library gives past the last one ends the row.
void Match_Attributes(pugi::xml_attribute attribute, const StoredColumns& stored, size_t expected,
                      std::vector<const char*>& values) {
    for (const char* name; *(name = attribute.name()) != '\0'; attribute = attribute.next_attribute()) {
        const size_t k = stored.Find(name, expected);
        if (k == stored.Size()) continue;
        if (!values[k]) values[k] = attribute.value();
        expected = k + 1;
    }
}

// One row read over its reset cells, as a freshly shown grid takes it. Used where a column's reading may
// write other cells of the row, which must all be reset before.
void Read_Row_Over_Reset(GridData& grid, int row, const pugi::xml_node& node, const StoredColumns& stored,
                         std::vector<const char*>& values) {
    values.assign(stored.Size(), nullptr);
    Match_Attributes(node.first_attribute(), stored, 0, values);
    grid.Reset_Row(row);
    Cell* const cells = &grid.At(row, 0);
    for (const StoredColumn& column : stored.columns)
        Read_Value(grid, row, *column.schema, cells[column.col], values[column.firstOfName]);
}

void Read_Other_Over(GridData& grid, int row, const StoredColumn& column, Cell& cell, const char* value) {
    if (column.schema->kind == CellKind::CheckState || !column.schema->absentText) cell.text = column.reset->text;
    Read_Value(grid, row, *column.schema, cell, value);
}

// A stored column's cell left as a reset and then the read of its value leave it, written once: a text the
// read writes is not first reset. For columns read without a function of their own. The bulk of a file, a
// value for a text cell, is written here: a value in the document is never the cell's own text, so the
// text is cleared and appended to, cheaper than an assignment, which allows for that.
void Read_Over(GridData& grid, int row, const StoredColumn& column, Cell& cell, const char* value) {
    cell.checked = column.reset->checked;
    cell.choiceIndex = column.reset->choiceIndex;
    if (!value || !column.plainText) return Read_Other_Over(grid, row, column, cell, value);
    cell.text.clear();
    cell.text.append(value);
}

// The same row left exactly as the reset and the read above leave it, each cell written once. The values
// go straight from the parsed document into the cells while the attributes come in column order, one for
// each stored column (as the program writes them); from the first that does not, the rest are matched.
void Read_Row(GridData& grid, int row, const pugi::xml_node& node, const StoredColumns& stored,
              std::vector<const char*>& values) {
    grid.Number_Row(row);
    Cell* const cells = &grid.At(row, 0);
    for (const int col : stored.notStored) cells[col] = grid.Reset_Cell(col);
    pugi::xml_attribute attribute = node.first_attribute();
    size_t k = 0;
    for (; k < stored.Size(); ++k) {
        const StoredColumn& column = stored.columns[k];
        if (column.firstOfName != k || !StoredColumns::Is_Name(column, attribute.name())) break;
        const char* const value = attribute.value();
        values[k] = value;
        Read_Over(grid, row, column, cells[column.col], value);
        attribute = attribute.next_attribute();
    }
    if (k == stored.Size() && *attribute.name() == '\0') return;
    std::fill(values.begin() + static_cast<ptrdiff_t>(k), values.end(), nullptr);
    Match_Attributes(attribute, stored, k, values);
    for (; k < stored.Size(); ++k) {
        const StoredColumn& column = stored.columns[k];
        Read_Over(grid, row, column, cells[column.col], values[column.firstOfName]);
    }
}

// Each row is read over its reset cells, and the rows the file does not reach are reset after: one pass
// over the cells rather than a reset of the whole grid and then a read.
void Read_Rows(GridData& grid, const pugi::xml_node& parent) {
    const StoredColumns stored(grid);
    std::vector<const char*> values(stored.Size());
    int row = 1;
    for (const pugi::xml_node node : Element_Children(parent)) {
        if (row > grid.Data_Rows()) break;
        if (stored.readsOtherCells)
            Read_Row_Over_Reset(grid, row, node, stored, values);
        else
            Read_Row(grid, row, node, stored, values);
        ++row;
    }
    for (; row <= grid.Data_Rows(); ++row) grid.Reset_Row(row);
    grid.Do_Copy = false;
}

// The whole table from the document, every grid reset first (a grid whose section is missing stays so).
void Fill_From_Document(TableData& table, const pugi::xml_document& doc) {
    const pugi::xml_node root = Root_Node(doc);
    if (!table.schema->Has_Sections()) {
        Read_Rows(table.Grid(0), root);
        return;
    }
    for (GridData& grid : table.grids) {
        const pugi::xml_node section = root.child(grid.Schema().section.c_str());
        if (section)
            Read_Rows(grid, section);
        else
            grid.Reset();
    }
}

// Parses with `parse` and fills the table from the document; whatever fails, the table is left reset.
template <class Parse>
void Read_Parsed(TableData& table, const Parse& parse) {
    pugi::xml_document doc;
    try {
        parse(doc);
    } catch (...) {
        table.Reset();
        throw;
    }
    Fill_From_Document(table, doc);
}

// Gives `use` the cell as its attribute holds it, without a copy where the cell holds it as it is.
template <class Use>
auto With_Attribute_Value(const GridData& grid, int row, int col, const Use& use) {
    const ColumnSchema& column = grid.Column(col);
    if (column.toAttribute) return use(std::string_view(column.toAttribute(grid, row)));
    if (column.kind == CellKind::CheckState) return use(std::string_view(grid.Checked(row, col) ? "Y" : "N"));
    return use(std::string_view(grid.Text(row, col)));
}

// An attribute value as the XML writer escapes it: markup characters and every control character as
// references; the value ends at a NUL, as a C string would.
void Append_Escaped(std::string& out, std::string_view value) {
    value = value.substr(0, value.find('\0'));
    size_t plain = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 32 && c != '&' && c != '<' && c != '"') continue;
        out.append(value, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default:
            const char reference[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
            out.append(reference, sizeof reference);
        }
    }
    out.append(value, plain);
}

void Append_Rows(std::string& out, const GridData& grid) {
    const StoredColumns stored(grid);
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        out += "<row";
        for (const StoredColumn& column : stored.columns) {
            out += ' ';
            out += column.name;
            out += "=\"";
            With_Attribute_Value(grid, row, column.col, [&out](std::string_view value) { Append_Escaped(out, value); });
            out += '"';
        }
        out += "/>";
    }
}

// An element holding `content`, written as an empty element when it holds nothing.
template <class Content>
void Append_Element(std::string& out, const std::string& name, const Content& content) {
    out += '<';
    out += name;
    const size_t open = out.size();
    out += '>';
    content();
    if (out.size() == open + 1) {
        out.replace(open, 1, "/>");
        return;
    }
    out += "</";
    out += name;
    out += '>';
}

}  // namespace

std::string Cell_Attribute_Value(const GridData& grid, int row, int col) {
    return With_Attribute_Value(grid, row, col, [](std::string_view value) { return std::string(value); });
}

void Set_Cell_From_Attribute(GridData& grid, int row, int col, std::string_view value) {
    Read_Present(grid, row, grid.Column(col), grid.At(row, col), value);
}

void Read_Table(TableData& table, const std::filesystem::path& file) { Read_Table_Keeping_Text(table, file); }

std::optional<std::string> Read_Table_Keeping_Text(TableData& table, const std::filesystem::path& file) {
    std::optional<std::string> text;
    Read_Parsed(table, [&](pugi::xml_document& doc) {
        if (!Project_File_Exists(file)) return;  // an empty document: the table reset
        text = Read_Whole_File(file);
        Load_Xml_Text(doc, *text, Utf8_From_Path(file));
    });
    return text;
}

void Read_Table_Text(TableData& table, std::string_view xml, const std::string& name) {
    Read_Parsed(table, [&](pugi::xml_document& doc) { Load_Xml_Text(doc, xml, name); });
}

// Written straight into the text, byte for byte as pugixml writes the same document (no declaration, no
// indentation): building the document first would copy every name and value twice.
std::string Table_To_Xml(const TableData& table) {
    std::string out;
    Append_Element(out, table.schema->root, [&] {
        if (!table.schema->Has_Sections()) return Append_Rows(out, table.Grid(0));
        for (const GridData& grid : table.grids)
            Append_Element(out, grid.Schema().section, [&] { Append_Rows(out, grid); });
    });
    out += "<!--SW_VERSION = ";
    out += table.schema->version;
    out += "-->";
    return out;
}

void Write_Table(const TableData& table, const std::filesystem::path& file) {
    Write_File_Atomically(file, Table_To_Xml(table));
}

}  // namespace cs
