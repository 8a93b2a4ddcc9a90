/*
 * Builds the data map of an IEC61850_Variables table. Each element child of the root becomes a
 * numbered entry, read through the compiler's own row reader and sorted into the compiled or the
 * skipped list by its Enable attribute. Both lists then go to Build_Data_Map with the input byte
 * count. The file and text entry points only load a document and pass it on.
 */
#include "image/data_map_rows.h"

#include <string>

#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "image/table_readers.h"
#include "tables/iec61850_variables.h"

namespace cs {
namespace {

MapVariable Map_Variable(const pugi::xml_node& row, int number) {
    // The numbers exactly as compiled; the decimal mark does not matter for them.
    const TIEC61850_Var var = Read_Variable_Row(row, '.');
    MapVariable entry;
    entry.row = number;
    entry.name = row.attribute("Name").value();
    // A row with a blank Type keeps entry.type as it was. Any other row is named from its compiled
    // code, and every code other than 6 and 2 is shown as Int.
    if (!Trim(row.attribute("Type").value()).empty())
        entry.type = var.Data_Type == 6 ? "Float" : var.Data_Type == 2 ? "Digital (Bit)" : "Int";
    entry.first = var.Position;
    // The last byte covered: Position 10 with Length 4 gives 13. The 64-bit sum makes Length 0 at
    // Position 0 give -1 rather than wrap to a large unsigned value.
    entry.last = static_cast<int64_t>(var.Position) + var.Length - 1;
    if (var.Data_Type == 2) entry.bit = static_cast<int>(var.Start_Bit);
    entry.readOnly = var.Read_Only == 1;
    return entry;
}

}  // namespace

DataMap Data_Map_Of_Document(const pugi::xml_document& doc) {
    std::vector<MapVariable> compiled;
    std::vector<MapVariable> skipped;
    int number = 0;
    for (const pugi::xml_node row : Root_Node(doc).children()) {
        if (row.type() != pugi::node_element) continue;
        // The row is counted before the Enable test, so skipped rows keep their place in the
        // numbering.
        ++number;
        const bool enabled = std::string_view(row.attribute("Enable").value()) == "Y";  // a missing one reads ""
        (enabled ? compiled : skipped).push_back(Map_Variable(row, number));
    }
    return Build_Data_Map(std::move(compiled), std::move(skipped), kIec61850_NByte_IN);
}

DataMap Data_Map_Of_File(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (Project_File_Exists(file)) Load_Xml_File(doc, file);
    return Data_Map_Of_Document(doc);
}

DataMap Data_Map_Of_Text(std::string_view xml) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, xml, "IEC61850_Variables.xml");
    return Data_Map_Of_Document(doc);
}

}  // namespace cs
