#include "tables/table_file.h"

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/xml_file.h"

namespace cs {
namespace {

// The columns of a grid that are stored (those with an attribute), in column order, with for each the
// first stored column reading the same attribute.
struct StoredColumns {
    explicit StoredColumns(const GridData& grid) {
        for (int col = 1; col < grid.Column_Count(); ++col) {
            const std::string& name = grid.Column(col).attribute;
            if (name.empty()) continue;
            size_t first = 0;
            while (first < names.size() && names[first] != name) ++first;
            cols.push_back(col);
            columns.push_back(&grid.Column(col));
            names.push_back(name.c_str());
            firstOfName.push_back(first);
        }
    }
    size_t Size() const { return cols.size(); }
    // The stored column reading this attribute; `expected` is tried first. Size() when none does.
    size_t Find(const char* name, size_t expected) const {
        if (expected < Size() && Is_Name(names[expected], name)) return firstOfName[expected];
        for (size_t k = 0; k < Size(); ++k)
            if (Is_Name(names[k], name)) return k;
        return Size();
    }
    // Compared here rather than by strcmp: names are short, and this runs for every attribute of the file.
    static bool Is_Name(const char* column, const char* attribute) {
        while (*column != '\0' && *column == *attribute) {
            ++column;
            ++attribute;
        }
        return *column == *attribute;
    }

    std::vector<int> cols;
    std::vector<const ColumnSchema*> columns;
    std::vector<const char*> names;
    std::vector<size_t> firstOfName;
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

// One row element. Its attributes are matched to their columns in one pass (a file as written has them in
// column order, so the expected column is the next one); the first of two equal names counts. The values
// go straight from the parsed document into the cells.
void Read_Row(GridData& grid, int row, const pugi::xml_node& node, const StoredColumns& stored,
              std::vector<const char*>& values) {
    values.assign(stored.Size(), nullptr);  // nullptr: absent (a present value is at least "")
    size_t expected = 0;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const size_t k = stored.Find(attribute.name(), expected);
        if (k == stored.Size()) continue;
        if (!values[k]) values[k] = attribute.value();
        expected = k + 1;
    }
    Cell* const cells = &grid.At(row, 0);
    for (size_t k = 0; k < stored.Size(); ++k) {
        const char* const value = values[stored.firstOfName[k]];
        Cell& cell = cells[stored.cols[k]];
        if (value)
            Read_Present(grid, row, *stored.columns[k], cell, value);
        else
            Read_Absent(*stored.columns[k], cell);
    }
}

// Each row is reset just before it is read, and the rows the file does not reach after: one pass over the
// cells rather than a reset of the whole grid and then a read. (A column's reading touches its own row.)
void Read_Rows(GridData& grid, const pugi::xml_node& parent) {
    const StoredColumns stored(grid);
    std::vector<const char*> values;
    int row = 1;
    for (const pugi::xml_node node : Element_Children(parent)) {
        if (row > grid.Data_Rows()) break;
        grid.Reset_Row(row);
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
        for (size_t k = 0; k < stored.Size(); ++k) {
            out += ' ';
            out += stored.names[k];
            out += "=\"";
            With_Attribute_Value(grid, row, stored.cols[k],
                                 [&out](std::string_view value) { Append_Escaped(out, value); });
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
