#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "family/dnet_table.h"
#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// The offsets of the DeviceNet network (DNETM_DefOff.xml): for every slave of the network (DNETM_Net.xml),
// where each byte it sends (Byte IN) is stored in the data array and from where each byte it receives
// (Byte OUT) is taken. An empty offset leaves the byte out of the data array.
//
//   <Define_Offset>
//     <Nodo_DNET ID="5"><ByteIN><row Offset="0" Mnemonic="speed"/>...</ByteIN><ByteOUT>...</ByteOUT></Nodo_DNET>
//     ...
//   </Define_Offset><!--SW_VERSION = 1.000-->
//
// One Nodo_DNET per slave in network order, one row per byte (NB_IN rows in ByteIN, NB_OUT in ByteOUT).
// The ID attribute ties a node to its slave, so offsets follow their slave when the network is reordered;
// a node without it is taken by its position.
inline constexpr const char* DNETM_DefOff_File = "DNETM_DefOff.xml";

struct DNetByte {
    std::string offset;
    std::string mnemonic;
    bool operator==(const DNetByte&) const = default;
};

// The bytes of one direction of a slave. A slave may have up to 65535 of them, nearly all empty in
// practice, so only the bytes with an offset or a mnemonic are held: the memory follows what the file fills.
class DNetBytes {
public:
    DNetBytes() = default;
    explicit DNetBytes(size_t count) : count_(count) {}

    size_t size() const { return count_; }
    // The byte at index (byte 1 at 0); an index below size() that was never filled reads as empty.
    const DNetByte& operator[](size_t index) const;
    // Sets the byte at index (below size()); setting an empty byte drops it.
    void Set(size_t index, DNetByte byte);
    // Every byte empty again; the size stays.
    void Clear() { filled_.clear(); }
    // The filled bytes by index, in index order.
    const std::map<size_t, DNetByte>& Filled() const { return filled_; }

    bool operator==(const DNetBytes&) const = default;

private:
    size_t count_ = 0;
    std::map<size_t, DNetByte> filled_;
};

struct DNetNodeOffsets {
    DNetSlave slave;
    DNetBytes byteIn;   // NB_IN bytes, byte 1 first
    DNetBytes byteOut;  // NB_OUT bytes
    bool operator==(const DNetNodeOffsets&) const = default;
};

using DefOffsetTable = std::vector<DNetNodeOffsets>;

// One node per slave, every offset and mnemonic empty.
DefOffsetTable Empty_Def_Offset(const std::vector<DNetSlave>& slaves);
// The slaves of the network file (none when it does not exist; UserError when it is not well-formed).
std::vector<DNetSlave> Read_DNet_Slaves(const std::filesystem::path& networkFile);

// Empties every byte of the table, then fills them from the offset file: bytes the file lacks stay empty,
// rows beyond a slave's byte count and nodes of no slave are ignored. A missing file is no offsets; a file
// that is not well-formed throws UserError (the bytes stay empty).
void Read_Def_Offset(DefOffsetTable& table, const std::filesystem::path& file);
void Read_Def_Offset_Text(DefOffsetTable& table, std::string_view xml, const std::string& name);

std::string Def_Offset_To_Xml(const DefOffsetTable& table);
// Replaces the file atomically; UserError with the file and the system's reason.
void Write_Def_Offset(const DefOffsetTable& table, const std::filesystem::path& file);

// Check_Data: each offset empty or a position of the data array (3126 to 3129), and no position of the data
// array given to two DeviceNet bytes of one direction: the message (3121 output, 3130 input, then 3122 to
// 3125) names the position and both slave IDs and bytes (numbered from 1).
std::optional<Message> Def_Offset_Check(const DefOffsetTable& table);
// The offset file read for the slaves of the project's network file and checked as the window's OK does.
std::optional<Message> Check_Def_Offset_File(const SharedState& state, const std::filesystem::path& file);

// The grids the window shows one slave in: Byte IN and Byte OUT, columns row number, Offset, Mnemonic.
TableSchema Def_Offset_Grid_Schema();
enum DefOffsetColumn { kDefOffsetOffset = 1, kDefOffsetMnemonic };
enum DefOffsetGrid { kDefOffsetByteIn = 0, kDefOffsetByteOut = 1 };
// A node into those grids (rows = its byte counts) and the grids' cells back into the node.
void Show_Node(const DNetNodeOffsets& node, TableData& grids);
void Take_Node(const TableData& grids, DNetNodeOffsets& node);

}  // namespace cs
