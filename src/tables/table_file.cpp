#include "tables/table_file.h"

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/xml_file.h"

namespace cs {
namespace {

void Read_Cell(GridData& grid, int row, int col, const pugi::xml_node& node) {
    const ColumnSchema& column = grid.Column(col);
    const std::optional<std::string> value = Attribute_Text(node, column.attribute.c_str());
    if (!value) {
        if (column.absentText) {
            if (column.kind == CellKind::CheckState)
                grid.Set_Checked(row, col, *column.absentText == "Y");
            else
                grid.Set_Text(row, col, *column.absentText);
        }
        return;
    }
    Set_Cell_From_Attribute(grid, row, col, *value);
}

void Read_Rows(GridData& grid, const pugi::xml_node& parent) {
    int row = 1;
    for (const pugi::xml_node node : Element_Children(parent)) {
        if (row > grid.Data_Rows()) break;
        for (int col = 1; col < grid.Column_Count(); ++col)
            if (!grid.Column(col).attribute.empty()) Read_Cell(grid, row, col, node);
        ++row;
    }
}

void Fill_From_Document(TableData& table, const pugi::xml_document& doc) {
    const pugi::xml_node root = Root_Node(doc);
    if (!table.schema->Has_Sections()) {
        Read_Rows(table.Grid(0), root);
        return;
    }
    for (GridData& grid : table.grids) {
        const pugi::xml_node section = root.child(grid.Schema().section.c_str());
        if (section) Read_Rows(grid, section);
    }
}

void Write_Rows(const GridData& grid, pugi::xml_node parent) {
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        pugi::xml_node element = parent.append_child("row");
        for (int col = 1; col < grid.Column_Count(); ++col) {
            const std::string& attribute = grid.Column(col).attribute;
            if (!attribute.empty())
                element.append_attribute(attribute.c_str()).set_value(Cell_Attribute_Value(grid, row, col).c_str());
        }
    }
}

void Build_Document(const TableData& table, pugi::xml_document& doc) {
    pugi::xml_node root = doc.append_child(table.schema->root.c_str());
    doc.append_child(pugi::node_comment).set_value(("SW_VERSION = " + table.schema->version).c_str());
    if (!table.schema->Has_Sections()) {
        Write_Rows(table.Grid(0), root);
        return;
    }
    for (const GridData& grid : table.grids) Write_Rows(grid, root.append_child(grid.Schema().section.c_str()));
}

}  // namespace

std::string Cell_Attribute_Value(const GridData& grid, int row, int col) {
    const ColumnSchema& column = grid.Column(col);
    if (column.toAttribute) return column.toAttribute(grid, row);
    if (column.kind == CellKind::CheckState) return grid.Checked(row, col) ? "Y" : "N";
    return grid.Text(row, col);
}

void Set_Cell_From_Attribute(GridData& grid, int row, int col, const std::string& value) {
    const ColumnSchema& column = grid.Column(col);
    if (column.fromAttribute)
        column.fromAttribute(grid, row, value);
    else if (column.kind == CellKind::CheckState)
        grid.Set_Checked(row, col, value != "N");  // only exactly "N" unticks
    else
        grid.Set_Text(row, col, value);
}

void Read_Table(TableData& table, const std::filesystem::path& file) {
    table.Reset();
    if (!Project_File_Exists(file)) return;
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    Fill_From_Document(table, doc);
}

void Read_Table_Text(TableData& table, std::string_view xml, const std::string& name) {
    table.Reset();
    pugi::xml_document doc;
    Load_Xml_Text(doc, xml, name);
    Fill_From_Document(table, doc);
}

std::string Table_To_Xml(const TableData& table) {
    pugi::xml_document doc;
    Build_Document(table, doc);
    return Xml_To_String(doc);
}

void Write_Table(const TableData& table, const std::filesystem::path& file) {
    pugi::xml_document doc;
    Build_Document(table, doc);
    Save_Xml_Atomically(doc, file);
}

}  // namespace cs
