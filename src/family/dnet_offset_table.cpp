#include "family/dnet_offset_table.h"

#include <map>
#include <pugixml.hpp>

#include "family/frame_checks.h"
#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "tables/table_file.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

constexpr const char* kRoot = "Define_Offset";
constexpr const char* kNode = "Nodo_DNET";
constexpr const char* kByteIn = "ByteIN";
constexpr const char* kByteOut = "ByteOUT";

void Clear_Bytes(DefOffsetTable& table) {
    for (DNetNodeOffsets& node : table) {
        node.byteIn.assign(node.byteIn.size(), DNetByte{});
        node.byteOut.assign(node.byteOut.size(), DNetByte{});
    }
}

void Read_Bytes(std::vector<DNetByte>& bytes, const pugi::xml_node& parent) {
    size_t index = 0;
    for (const pugi::xml_node row : Element_Children(parent)) {
        if (index >= bytes.size()) break;
        bytes[index].offset = Attribute_Text(row, "Offset").value_or("");
        bytes[index].mnemonic = Attribute_Text(row, "Mnemonic").value_or("");
        ++index;
    }
}

// The node of the file the slave at `position` takes: the node naming its ID, else the node at its position.
void Fill_From_Document(DefOffsetTable& table, const pugi::xml_document& doc) {
    std::vector<bool> filled(table.size(), false);
    size_t position = 0;
    for (const pugi::xml_node element : Element_Children(Root_Node(doc))) {
        const size_t nodePosition = position++;
        size_t target = table.size();
        if (const std::optional<std::string> id = Attribute_Text(element, "ID")) {
            for (size_t i = 0; i < table.size() && target == table.size(); ++i)
                if (!filled[i] && Trim(table[i].slave.id) == Trim(*id)) target = i;
        } else if (nodePosition < table.size() && !filled[nodePosition]) {
            target = nodePosition;
        }
        if (target == table.size()) continue;
        filled[target] = true;
        Read_Bytes(table[target].byteIn, element.child(kByteIn));
        Read_Bytes(table[target].byteOut, element.child(kByteOut));
    }
}

void Write_Bytes(const std::vector<DNetByte>& bytes, pugi::xml_node parent) {
    for (const DNetByte& byte : bytes) {
        pugi::xml_node row = parent.append_child("row");
        row.append_attribute("Offset").set_value(byte.offset.c_str());
        row.append_attribute("Mnemonic").set_value(byte.mnemonic.c_str());
    }
}

void Build_Document(const DefOffsetTable& table, pugi::xml_document& doc) {
    pugi::xml_node root = doc.append_child(kRoot);
    doc.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
    for (const DNetNodeOffsets& node : table) {
        pugi::xml_node element = root.append_child(kNode);
        element.append_attribute("ID").set_value(node.slave.id.c_str());
        Write_Bytes(node.byteIn, element.append_child(kByteIn));
        Write_Bytes(node.byteOut, element.append_child(kByteOut));
    }
}

// Who holds a position of the data array: the slave's ID and the byte (from 1).
struct ByteOwner {
    std::string id;
    int byte = 0;
};

std::string Number(int value) { return std::to_string(value); }

// One direction of one node: each byte's offset in range and not held by an earlier byte.
std::optional<Message> Check_Direction(const DNetNodeOffsets& node, const std::vector<DNetByte>& bytes, int byteText,
                                       int duplicateText, std::map<int64_t, ByteOwner>& owners) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int byte = static_cast<int>(i) + 1;
        const std::string offset = Trim(bytes[i].offset);
        if (offset.empty()) continue;
        const std::optional<int64_t> position = Parse_Int(offset);
        if (!position || *position < 0 || *position > kFrameLastPosition)
            return Message{3126, node.slave.id, byteText, Number(byte), 3129, Number(kFrameLastPosition)};
        const auto [owner, added] = owners.emplace(*position, ByteOwner{node.slave.id, byte});
        if (!added) {
            const ByteOwner& first = owner->second;
            return Message{duplicateText, std::to_string(*position), 3122, first.id, 3123, Number(first.byte), 3124,
                           node.slave.id, 3125, Number(byte)};
        }
    }
    return std::nullopt;
}

}  // namespace

DefOffsetTable Empty_Def_Offset(const std::vector<DNetSlave>& slaves) {
    DefOffsetTable table;
    for (const DNetSlave& slave : slaves)
        table.push_back(DNetNodeOffsets{slave, std::vector<DNetByte>(static_cast<size_t>(slave.nbIn)),
                                        std::vector<DNetByte>(static_cast<size_t>(slave.nbOut))});
    return table;
}

std::vector<DNetSlave> Read_DNet_Slaves(const std::filesystem::path& networkFile) {
    TableData network(DNet_Schema());
    Read_Table(network, networkFile);
    return DNet_Slaves(network);
}

void Read_Def_Offset(DefOffsetTable& table, const std::filesystem::path& file) {
    Clear_Bytes(table);
    if (!Project_File_Exists(file)) return;
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    Fill_From_Document(table, doc);
}

void Read_Def_Offset_Text(DefOffsetTable& table, std::string_view xml, const std::string& name) {
    Clear_Bytes(table);
    pugi::xml_document doc;
    Load_Xml_Text(doc, xml, name);
    Fill_From_Document(table, doc);
}

std::string Def_Offset_To_Xml(const DefOffsetTable& table) {
    pugi::xml_document doc;
    Build_Document(table, doc);
    return Xml_To_String(doc);
}

void Write_Def_Offset(const DefOffsetTable& table, const std::filesystem::path& file) {
    pugi::xml_document doc;
    Build_Document(table, doc);
    Save_Xml_Atomically(doc, file);
}

std::optional<Message> Def_Offset_Check(const DefOffsetTable& table) {
    std::map<int64_t, ByteOwner> inputOwners;
    std::map<int64_t, ByteOwner> outputOwners;
    for (const DNetNodeOffsets& node : table) {
        if (auto failure = Check_Direction(node, node.byteIn, 3127, 3130, inputOwners)) return failure;
        if (auto failure = Check_Direction(node, node.byteOut, 3128, 3121, outputOwners)) return failure;
    }
    return std::nullopt;
}

std::optional<Message> Check_Def_Offset_File(const SharedState& state, const std::filesystem::path& file) {
    DefOffsetTable table = Empty_Def_Offset(Read_DNet_Slaves(state.Files.DNETM_Net));
    Read_Def_Offset(table, file);
    return Def_Offset_Check(table);
}

TableSchema Def_Offset_Grid_Schema() {
    auto grid = [](const char* name, int pageCaption, int offsetHint) {
        GridSchema schema = Page_Grid(name, pageCaption, 0, kDefOffsetOffset);
        schema.columns = {
            RowNumberColumn(3110, 60),
            EditListColumn(3111, "Offset", 90, offsetHint, Number_Choices(0, kFrameLastPosition), kLightPink),
            TextColumn(3112, "Mnemonic", 300, 3114),
        };
        return schema;
    };
    return TableSchema{
        .root = kRoot, .version = "1.000", .grids = {grid(kByteIn, 3108, 3113), grid(kByteOut, 3109, 3115)}};
}

namespace {

void Show_Bytes(const std::vector<DNetByte>& bytes, GridData& grid) {
    grid.Set_Data_Rows(static_cast<int>(bytes.size()));
    for (int row = 1; row <= grid.Data_Rows(); ++row) {
        grid.Set_Text(row, kDefOffsetOffset, bytes[static_cast<size_t>(row - 1)].offset);
        grid.Set_Text(row, kDefOffsetMnemonic, bytes[static_cast<size_t>(row - 1)].mnemonic);
    }
}

void Take_Bytes(const GridData& grid, std::vector<DNetByte>& bytes) {
    for (int row = 1; row <= grid.Data_Rows() && row <= static_cast<int>(bytes.size()); ++row)
        bytes[static_cast<size_t>(row - 1)] =
            DNetByte{grid.Text(row, kDefOffsetOffset), grid.Text(row, kDefOffsetMnemonic)};
}

}  // namespace

void Show_Node(const DNetNodeOffsets& node, TableData& grids) {
    Show_Bytes(node.byteIn, grids.Grid(kDefOffsetByteIn));
    Show_Bytes(node.byteOut, grids.Grid(kDefOffsetByteOut));
}

void Take_Node(const TableData& grids, DNetNodeOffsets& node) {
    Take_Bytes(grids.Grid(kDefOffsetByteIn), node.byteIn);
    Take_Bytes(grids.Grid(kDefOffsetByteOut), node.byteOut);
}

}  // namespace cs
