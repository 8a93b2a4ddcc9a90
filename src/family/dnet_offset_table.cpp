/*
 * Reads, writes and checks the offset file, and moves one slave's bytes to and from the window's
 * grids. A DefOffsetTable from Empty_Def_Offset fixes the nodes and byte counts from the network's
 * slaves. Reading only fills bytes into that frame, matching file nodes to slaves by ID, or by
 * position when a node has no ID. Writing prints one node at a time into a single string, which is
 * then written to the file atomically. Def_Offset_Check keeps one position-owner map per direction
 * across all nodes, so clashes between different slaves are found too.
 */
#include "family/dnet_offset_table.h"

#include <map>
#include <pugixml.hpp>
#include <unordered_map>

#include "family/frame_checks.h"
#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "foundation/file_read.h"
#include "tables/table_file.h"

namespace cs {
namespace {

constexpr const char* kRoot = "Define_Offset";
constexpr const char* kNode = "Nodo_DNET";
constexpr const char* kByteIn = "ByteIN";
constexpr const char* kByteOut = "ByteOUT";

// Node list and byte counts stay as built; only the filled bytes go, so a read starts from empty
// bytes.
void Clear_Bytes(DefOffsetTable& table) {
    for (DNetNodeOffsets& node : table) {
        node.byteIn.Clear();
        node.byteOut.Clear();
    }
}

// Rows are matched to bytes by their order, not by any number in the row. Rows past the byte count
// are dropped, and a row with both attributes missing or empty is not stored.
void Read_Bytes(DNetBytes& bytes, const pugi::xml_node& parent) {
    size_t index = 0;
    for (const pugi::xml_node row : Element_Children(parent)) {
        if (index >= bytes.size()) break;
        bytes.Set(index++, DNetByte{row.attribute("Offset").value(), row.attribute("Mnemonic").value()});
    }
}

// The node of the file the slave at `position` takes: the node naming its ID, else the node at its position.
// Once every slave has its node the rest of the file is not looked at.
void Fill_From_Document(DefOffsetTable& table, const pugi::xml_document& doc) {
    std::unordered_map<std::string, std::vector<size_t>> slavesById;  // in network order
    // Slave indices are grouped under their trimmed ID in network order. If slaves 0 and 2 both
    // have ID "5", the first node with ID="5" fills slave 0, the second fills slave 2, and a third
    // is ignored.
    for (size_t i = 0; i < table.size(); ++i) slavesById[Trim(table[i].slave.id)].push_back(i);
    std::vector<bool> filled(table.size(), false);
    size_t unfilled = table.size();
    size_t position = 0;
    for (const pugi::xml_node element : Element_Children(Root_Node(doc))) {
        if (unfilled == 0) break;
        // Every element counts toward the position, including nodes with an ID, so a node without
        // ID as the fourth element goes to slave 3.
        const size_t nodePosition = position++;
        size_t target = table.size();
        // A node that has an ID attribute never falls back to its position. If no unfilled slave
        // has that ID, the node is skipped.
        if (const pugi::xml_attribute id = element.attribute("ID")) {
            if (const auto slaves = slavesById.find(Trim(id.value())); slaves != slavesById.end())
                for (const size_t i : slaves->second)
                    if (!filled[i]) {
                        target = i;
                        break;
                    }
        } else if (nodePosition < table.size() && !filled[nodePosition]) {
            target = nodePosition;
        }
        // target still equal to size() means no slave takes this node.
        if (target == table.size()) continue;
        filled[target] = true;
        --unfilled;
        Read_Bytes(table[target].byteIn, element.child(kByteIn));
        Read_Bytes(table[target].byteOut, element.child(kByteOut));
    }
}

// A row is written for every index, empty or not, since operator[] reads unfilled bytes as empty.
// The file therefore has exactly NB_IN and NB_OUT rows, and reading by order restores each byte's
// index.
void Write_Bytes(const DNetBytes& bytes, pugi::xml_node parent) {
    for (size_t index = 0; index < bytes.size(); ++index) {
        const DNetByte& byte = bytes[index];
        pugi::xml_node row = parent.append_child("row");
        row.append_attribute("Offset").set_value(byte.offset.c_str());
        row.append_attribute("Mnemonic").set_value(byte.mnemonic.c_str());
    }
}

void Build_Node(const DNetNodeOffsets& node, pugi::xml_node element) {
    element.append_attribute("ID").set_value(node.slave.id.c_str());
    Write_Bytes(node.byteIn, element.append_child(kByteIn));
    Write_Bytes(node.byteOut, element.append_child(kByteOut));
}

// Appends what pugixml prints to a text.
class TextWriter : public pugi::xml_writer {
public:
    // Only a reference is kept, so the string must outlive the writer.
    explicit TextWriter(std::string& text) : text_(text) {}
    void write(const void* data, size_t size) override { text_.append(static_cast<const char*>(data), size); }

private:
    std::string& text_;
};

// About the length of the file: a row per byte, filled or not.
size_t Estimated_Length(const DefOffsetTable& table) {
    // sizeof counts the terminating null, hence the minus 1. The estimate only sizes the reserve,
    // so a wrong value costs reallocations, not output.
    constexpr size_t kEmptyRow = sizeof("<row Offset=\"\" Mnemonic=\"\"/>") - 1;
    constexpr size_t kNodeTags = 80;
    size_t length = kNodeTags;
    for (const DNetNodeOffsets& node : table) {
        length += kNodeTags + node.slave.id.size() + (node.byteIn.size() + node.byteOut.size()) * kEmptyRow;
        for (const DNetBytes* bytes : {&node.byteIn, &node.byteOut})
            for (const auto& [index, byte] : bytes->Filled()) length += byte.offset.size() + byte.mnemonic.size();
    }
    return length;
}

// The file's text. A network of large slaves makes a large file, so the nodes are built and printed one
// at a time: the text is the only thing held whole, not a document of every row as well.
std::string Document_Text(const DefOffsetTable& table) {
    // frame holds the root element followed by the version comment. For an empty table it is
    // printed whole; otherwise only its comment is printed.
    pugi::xml_document frame;
    frame.append_child(kRoot);
    frame.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
    if (table.empty()) return Xml_To_String(frame);  // <Define_Offset/>
    std::string text;
    text.reserve(Estimated_Length(table));
    TextWriter writer(text);
    // The root tags are written by hand so each node can be printed between them without a
    // document holding all nodes.
    text += std::string("<") + kRoot + ">";
    for (const DNetNodeOffsets& node : table) {
        // Each node gets its own document, which is freed at the end of the iteration.
        pugi::xml_document doc;
        Build_Node(node, doc.append_child(kNode));
        doc.first_child().print(writer, "", kXmlWriteFlags, pugi::encoding_utf8);
    }
    text += std::string("</") + kRoot + ">";
    // last_child is the comment, so it lands after the closing root tag, as in the file layout.
    frame.last_child().print(writer, "", kXmlWriteFlags, pugi::encoding_utf8);
    return text;
}

// Who holds a position of the data array: the slave's ID and the byte (from 1).
struct ByteOwner {
    std::string id;
    int byte = 0;
};

std::string Number(int value) { return std::to_string(value); }

// One direction of one node: each byte's offset in range and not held by an earlier byte.
std::optional<Message> Check_Direction(const DNetNodeOffsets& node, const DNetBytes& bytes, int byteText,
                                       int duplicateText, std::map<int64_t, ByteOwner>& owners) {
    // Bytes are walked in index order, and nodes in table order, so the first claim on a position
    // is the one kept. A byte with only a mnemonic has an empty offset and is skipped.
    for (const auto& [index, filled] : bytes.Filled()) {
        const int byte = static_cast<int>(index) + 1;
        const std::string offset = Trim(filled.offset);
        if (offset.empty()) continue;
        const std::optional<int64_t> position = Parse_Int(offset);
        if (!position || *position < 0 || *position > kFrameLastPosition)
            return Message{3126, node.slave.id, byteText, Number(byte), 3129, Number(kFrameLastPosition)};
        // emplace leaves the first owner in place. For example, slave "5" byte 1 at 10 and slave
        // "7" byte 3 at 10 report 10, "5", 1, "7", 3.
        const auto [owner, added] = owners.emplace(*position, ByteOwner{node.slave.id, byte});
        if (!added) {
            const ByteOwner& first = owner->second;
            return Message{duplicateText, std::to_string(*position),
                           3122,          first.id,
                           3123,          Number(first.byte),
                           3124,          node.slave.id,
                           3125,          Number(byte)};
        }
    }
    return std::nullopt;
}

}  // namespace

const DNetByte& DNetBytes::operator[](size_t index) const {
    // Unfilled indices, and indices at or past size(), return this shared empty byte; the map is
    // never grown by reading.
    static const DNetByte empty;
    const auto found = filled_.find(index);
    return found == filled_.end() ? empty : found->second;
}

void DNetBytes::Set(size_t index, DNetByte byte) {
    // An index past the count is ignored without any error.
    if (index >= count_) return;
    // An exact comparison keeps only non-empty bytes in the map, so an offset of spaces still
    // counts as filled.
    if (byte == DNetByte{})
        filled_.erase(index);
    else
        filled_.insert_or_assign(index, std::move(byte));
}

DefOffsetTable Empty_Def_Offset(const std::vector<DNetSlave>& slaves) {
    DefOffsetTable table;
    for (const DNetSlave& slave : slaves)
        table.push_back(DNetNodeOffsets{slave, DNetBytes(static_cast<size_t>(slave.nbIn)),
                                        DNetBytes(static_cast<size_t>(slave.nbOut))});
    return table;
}

std::vector<DNetSlave> Read_DNet_Slaves(const std::filesystem::path& networkFile) {
    TableData network(DNet_Schema());
    Read_Table(network, networkFile);
    return DNet_Slaves(network);
}

void Read_Def_Offset(DefOffsetTable& table, const std::filesystem::path& file) {
    // Clearing before the existence check means a missing file leaves every byte empty.
    Clear_Bytes(table);
    if (!Project_File_Exists(file)) return;
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    Fill_From_Document(table, doc);
}

void Read_Def_Offset_Text(DefOffsetTable& table, std::string_view xml, const std::string& name) {
    // Unlike Read_Def_Offset, there is no existence check; the text is always parsed.
    Clear_Bytes(table);
    pugi::xml_document doc;
    Load_Xml_Text(doc, xml, name);
    Fill_From_Document(table, doc);
}

std::string Def_Offset_To_Xml(const DefOffsetTable& table) { return Document_Text(table); }

void Write_Def_Offset(const DefOffsetTable& table, const std::filesystem::path& file) {
    // The whole text is built before the file is touched.
    Write_File_Atomically(file, Document_Text(table));
}

// Each direction has its own map, so a position may be used once for input and once for output.
// Within a node, input is checked before output.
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
    // The table is framed by the current network file, so nodes of no slave and rows past a byte
    // count are dropped before the check, as in the window.
    DefOffsetTable table = Empty_Def_Offset(Read_DNet_Slaves(state.Files.In(DNETM_Net_File)));
    Read_Def_Offset(table, file);
    return Def_Offset_Check(table);
}

TableSchema Def_Offset_Grid_Schema() {
    // Both grids share the three columns and differ only in name, caption and Offset hint. The
    // Offset list offers 0 to kFrameLastPosition.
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

void Show_Bytes(const DNetBytes& bytes, GridData& grid) {
    // Only filled bytes are written after the resize, which keeps this quick for slaves with many
    // empty bytes.
    grid.Set_Data_Rows(static_cast<int>(bytes.size()));  // every cell empty
    for (const auto& [index, byte] : bytes.Filled()) {
        grid.Set_Text(static_cast<int>(index) + 1, kDefOffsetOffset, byte.offset);
        grid.Set_Text(static_cast<int>(index) + 1, kDefOffsetMnemonic, byte.mnemonic);
    }
}

void Take_Bytes(const GridData& grid, DNetBytes& bytes) {
    // Rows are bounded by both the grid's rows and the byte count. An empty row goes through Set
    // and erases that byte.
    for (int row = 1; row <= grid.Data_Rows() && row <= static_cast<int>(bytes.size()); ++row)
        bytes.Set(static_cast<size_t>(row - 1),
                  DNetByte{grid.Text(row, kDefOffsetOffset), grid.Text(row, kDefOffsetMnemonic)});
}

}  // namespace

void Show_Node(const DNetNodeOffsets& node, TableData& grids) {
    // Grid indices follow DefOffsetGrid, which matches the order Def_Offset_Grid_Schema lists
    // ByteIN and ByteOUT.
    Show_Bytes(node.byteIn, grids.Grid(kDefOffsetByteIn));
    Show_Bytes(node.byteOut, grids.Grid(kDefOffsetByteOut));
}

void Take_Node(const TableData& grids, DNetNodeOffsets& node) {
    Take_Bytes(grids.Grid(kDefOffsetByteIn), node.byteIn);
    Take_Bytes(grids.Grid(kDefOffsetByteOut), node.byteOut);
}

}  // namespace cs
