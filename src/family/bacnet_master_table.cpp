/*
 * Defines the two grids of the BACnet master access table and checks their enabled rows. Grid
 * builds the read or write page from one header range, dropping the write-only columns for the
 * read page. Check_Row serves both grids through a GridColumns map, where a 0 column switches that
 * check off. BACnet_Master_Check runs the read grid before the write grid and returns only the
 * first failure. The object type table supplies the pick lists, the data type a write needs, its
 * byte size and which types may use Relinquish Default.
 */
#include "family/bacnet_master_table.h"

#include <algorithm>

#include "family/column_list.h"
#include "family/ip_helpers.h"
#include "foundation/helpers.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {
namespace {

// One object type: its name is both the pick choice and the key that Expected_Data_Type and
// Has_Relinquish_Default look up.
struct ObjectType {
    const char* name;
    const char* dataType;  // of its value
    // Commandable objects fall back to their Relinquish Default when every priority is released; input
    // objects are not commandable and have no such property.
    bool hasRelinquishDefault;
};
// The order here is the order of the Object_Type pick list; lookups compare the whole name
// exactly.
const ObjectType kObjectTypes[] = {
    {"Analog Input", "Real", false},
    {"Analog Output", "Real", true},
    {"Analog Value", "Real", true},
    {"Binary Input", "Enumerated", false},
    {"Binary Output", "Enumerated", true},
    {"Binary Value", "Enumerated", true},
    {"Multi-state Input", "Unsigned Int", false},
    {"Multi-state Output", "Unsigned Int", true},
    {"Multi-state Value", "Unsigned Int", true},
    {"Integer Value", "Signed Int", true},
    {"Positive Integer Value", "Unsigned Int", true},
    {"Large Analog Value", "Double", true},
};

// Listed in kProperties and compared again in Check_Row, so both must use this one string.
const std::string kRelinquishDefault = "Relinquish Default";

// Linear search; an unknown type gives false, though Check_Row has already rejected unknown types
// with text 2140 by then.
bool Has_Relinquish_Default(const std::string& objectType) {
    for (const ObjectType& type : kObjectTypes)
        if (objectType == type.name) return type.hasRelinquishDefault;
    return false;
}

// A value type of the write grid; its size caps NumByte on that grid.
struct DataType {
    const char* name;
    int size;  // bytes
};
// Example: a Large Analog Value must be written as "Double", so its NumByte may be 0 to 8.
const DataType kDataTypes[] = {{"Real", 4}, {"Double", 8}, {"Enumerated", 4}, {"Unsigned Int", 4}, {"Signed Int", 4}};

const std::vector<std::string> kProperties{"Present Value", kRelinquishDefault};
// Destination Address forms by length: one byte (MS/TP), a number, an IP address with port (BACnet/IP).
const std::vector<std::string> kDestinationLengths{"1", "2", "6"};

// The pick choices and the valid values come from the same table, so a type added there becomes
// both selectable and accepted.
std::vector<std::string> Object_Type_Names() {
    std::vector<std::string> names;
    for (const ObjectType& type : kObjectTypes) names.emplace_back(type.name);
    return names;
}

std::vector<std::string> Data_Type_Names() {
    std::vector<std::string> names;
    for (const DataType& type : kDataTypes) names.emplace_back(type.name);
    return names;
}

// The trailing space makes this match only Binary Input, Output and Value; those rows must name a
// StartBit.
bool Is_Binary(const std::string& objectType) { return objectType.starts_with("Binary "); }

// Header numbers of the columns; each hint is its header's number + 43.
enum Header {
    // The enumerators run on from 2116 without gaps, in the write page's column order, so hN to
    // hMnemonic gives 21 numbers.
    hN = 2116,
    hEnable,
    hDevice,
    hObjectType,
    hDataType,
    hInstance,
    hProperty,
    hPriority,
    hNumByte,
    hEnableDestination,
    hDestinationNetwork,
    hDestinationLength,
    hDestinationAddress,
    hOnChange,
    hOnTimer,
    hPollTime,
    hMaxError,
    hPosition,
    hStartBit,
    hSwap,
    hMnemonic,
};
constexpr int kHintOffset = 43;

// Starts at index 1, so the first header gets no hint; e.g. hEnable 2117 gets hint 2160.
std::vector<int> Hints_Of(const std::vector<int>& headers) {
    std::vector<int> hints;
    for (size_t i = 1; i < headers.size(); ++i) hints.push_back(headers[i] + kHintOffset);
    return hints;
}

// The write page adds Data Type, Priority, On Change and On Timer to the read page's columns.
GridSchema Grid(bool write) {
    // The role is the grid's section and, prefixed, its name and page, e.g. "ACG_BACnet_Write" and
    // "TS_BACnet_Write".
    const std::string role = write ? "BACnet_Write" : "BACnet_Read";
    GridSchema grid{.name = "ACG_" + role,
                    .section = role,
                    .page = "TS_" + role,
                    .pageCaption = write ? 2115 : 2114,
                    .dataRows = 512,
                    .keyColumn = kBrDevice,
                    .columns = {}};
    std::vector<int> headers = Text_Numbers(hN, hMnemonic - hN + 1);
    const auto writeOnly = [](int h) { return h == hDataType || h == hPriority || h == hOnChange || h == hOnTimer; };
    // The erased headers are exactly the columns added below only when write is true, so headers,
    // hints and columns keep the same count and order.
    if (!write) std::erase_if(headers, writeOnly);
    ColumnList c(grid, headers, Hints_Of(headers));
    c.Enable();
    c.Text("IP_Address_Slave_ID", 105, kLightCyan);
    c.Pick("Object_Type", 140, Object_Type_Names(), kLightGreen);
    if (write) c.Pick("Data_Type", 95, Data_Type_Names(), kLightGreen);
    c.Text("Instance", 75, kLightGreen);
    c.Pick("Property", 120, kProperties, kLightGreen);
    if (write) c.Text("Priority", 50, kLightGreen);
    c.Text("NumByte", 50, kLightGreen);
    c.Flag("Enable_Destination", 65, kLightYellow);
    c.Text("Destination_Network", 70, kLightYellow);
    c.Pick("Destination_Length", 60, kDestinationLengths, kLightYellow);
    c.Text("Destination_Address", 130, kLightYellow);
    if (write) {
        c.Flag("OnChange", 60);
        c.Flag("OnTimer", 60);
    }
    c.Text("PollTime", 65);
    c.Text("MaxError", 60);
    c.Text("Position", 60, kLightPink);
    c.Pick("StartBit", 55, Number_Choices(0, 7), kLightPink);
    c.Flag("Swap", 45);
    // The Gap column lies between Swap and Mnemonic, matching kBrGap and kBwGap.
    c.Gap();
    c.Text("Mnemonic", 150);
    return grid;
}

// Where one grid keeps what the checks read; 0 for a column the grid does not have.
struct GridColumns {
    // Text number put before the row number in every message of the grid: 2137 for read, 2146 for
    // write.
    int rowPrefix;
    int device, objectType, dataType, instance, property, priority, numByte, enableDestination, destinationNetwork,
        destinationLength, destinationAddress, pollTime, maxError, position, startBit;
};
// clang-format off
constexpr GridColumns kReadColumns{2137, kBrDevice, kBrObjectType, 0, kBrInstance, kBrProperty, 0, kBrNumByte,
                                   kBrEnableDestination, kBrDestinationNetwork, kBrDestinationLength,
                                   kBrDestinationAddress, kBrPollTime, kBrMaxError, kBrPosition, kBrStartBit};
// The read map above has 0 for Data Type and Priority, which skips those checks; this map names
// every column of the write grid.
constexpr GridColumns kWriteColumns{2146, kBwDevice, kBwObjectType, kBwDataType, kBwInstance, kBwProperty,
                                    kBwPriority, kBwNumByte, kBwEnableDestination, kBwDestinationNetwork,
                                    kBwDestinationLength, kBwDestinationAddress, kBwPollTime, kBwMaxError,
                                    kBwPosition, kBwStartBit};
// clang-format on

bool Outside(int64_t value, int64_t low, int64_t high) { return value < low || value > high; }

// Exact match with no trimming, so a cell with a stray space fails.
bool Listed(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

// The text number of the Destination Address rule its length sets, when the address breaks it.
std::optional<int> Destination_Address_Failure(const std::string& length, const std::string& address) {
    // Check_Row has already required the length to be "1", "2" or "6", so the last line only sees
    // "6". Example: length "1" with address "300" gives text 2151.
    if (length == "1") return Outside(Str_To_Int_Def(address, -1), 0, 255) ? std::optional(2151) : std::nullopt;
    if (length == "2") return Outside(Str_To_Int_Def(address, -1), 1, 65535) ? std::optional(2152) : std::nullopt;
    return Check_IP_And_Port(address) ? std::nullopt : std::optional(2153);
}

// Checks the cells roughly in column order and stops at the first broken rule, so a row reports
// one message: the grid's prefix, the row number, the rule's text, and for some rules a value.
std::optional<Message> Check_Row(const GridData& grid, int row, const GridColumns& c, int nByte) {
    const auto text = [&](int col) -> const std::string& { return grid.Text(row, col); };
    // An empty or non-numeric cell becomes -1, which lies outside every range below, so it fails
    // like an out-of-range number.
    const auto number = [&](int col) { return Str_To_Int_Def(text(col), -1); };
    const auto failure = [&](int message) { return Message{c.rowPrefix, std::to_string(row), message}; };
    const auto failureWith = [&](int message, const std::string& value) {
        return Message{c.rowPrefix, std::to_string(row), message, value};
    };

    // A device without dots is an MS/TP slave ID, one with dots a BACnet/IP address.
    if (Has_No_Dot(text(c.device))) {
        if (Outside(number(c.device), 0, 254)) return failure(2138);
    } else if (!Is_Valid_IPv4(text(c.device))) {
        return failure(2139);
    }
    const std::string& objectType = text(c.objectType);
    if (!Listed(Object_Type_Names(), objectType)) return failure(2140);
    // The read grid has no Data Type column, so its NumByte may reach 255; on the write grid the
    // data type's size replaces it, e.g. 4 for "Real".
    int64_t maxBytes = 255;
    if (c.dataType) {
        const std::string& dataType = text(c.dataType);
        if (!Listed(Data_Type_Names(), dataType)) return failure(2147);
        // The message carries the type the object needs, e.g. an Analog Output set to "Double"
        // gives 2158 with "Real".
        if (dataType != Expected_Data_Type(objectType)) return failureWith(2158, Expected_Data_Type(objectType));
        maxBytes = Data_Type_Size(dataType);
    }
    if (Outside(number(c.instance), 0, 4294967295LL)) return failure(2141);
    if (!Listed(kProperties, text(c.property))) return failure(2142);
    // Only commandable types may read or write Relinquish Default; e.g. a Binary Input row gives
    // 2157.
    if (text(c.property) == kRelinquishDefault && !Has_Relinquish_Default(objectType)) return failure(2157);
    if (c.priority && Outside(number(c.priority), 0, 16)) return failure(2148);
    const int64_t numByte = number(c.numByte);
    // The message carries the allowed maximum, so the user sees 4 or 8 on the write grid and 255
    // on the read grid.
    if (Outside(numByte, 0, maxBytes)) return failureWith(2143, std::to_string(maxBytes));
    // The destination cells are checked only when the flag is "Y"; otherwise whatever they hold is
    // accepted.
    if (Trim(text(c.enableDestination)) == "Y") {
        if (Outside(number(c.destinationNetwork), 1, 65535)) return failure(2149);
        const std::string& length = text(c.destinationLength);
        if (!Listed(kDestinationLengths, length)) return failure(2150);
        if (const std::optional<int> rule = Destination_Address_Failure(length, text(c.destinationAddress)))
            return failure(*rule);
    }
    if (Outside(number(c.pollTime), 0, 100000000)) return failure(2144);
    if (Outside(number(c.maxError), 0, 65535)) return failure(2145);
    const int64_t position = number(c.position);
    // With the default nByte of 1438 the position runs 0 to 1437, and the message shows 1437.
    if (Outside(position, 0, nByte - 1)) return failureWith(2154, std::to_string(nByte - 1));
    // Only presence is checked here; the pick list limits StartBit to 0 to 7.
    if (Is_Binary(objectType) && Trim(text(c.startBit)).empty()) return failure(2155);
    // A NumByte of 0 still takes one byte. Example: nByte 1438, position 1436, NumByte 4 ends at
    // 1439, past 1437, so text 2156.
    if (position + std::max<int64_t>(numByte, 1) - 1 >= nByte) return failure(2156);
    return std::nullopt;
}

}  // namespace

// Grid 0 is the read page and grid 1 the write page; BACnet_Master_Check reads them by those
// indexes.
TableSchema BACnet_Master_Schema() {
    return TableSchema{.root = "BACnet_Master_Access",
                       .version = "1.000",
                       .deleteConfirmText = 2159,
                       .grids = {Grid(false), Grid(true)}};
}

// Linear search of the object type table; an empty string for an unknown type, which no data type
// equals, so a write row with an unknown type cannot pass.
std::string Expected_Data_Type(const std::string& objectType) {
    for (const ObjectType& type : kObjectTypes)
        if (objectType == type.name) return type.dataType;
    return {};
}

// 0 for an unknown data type, though Check_Row rejects those before asking.
int Data_Type_Size(const std::string& dataType) {
    for (const DataType& type : kDataTypes)
        if (dataType == type.name) return type.size;
    return 0;
}

// The read grid's positions are checked against NByte_IN and the write grid's against NByte_OUT;
// any read failure hides all write failures.
std::optional<Message> BACnet_Master_Check(const TableData& table, int NByte_IN, int NByte_OUT) {
    const GridData& read = table.Grid(0);
    const GridData& write = table.Grid(1);
    const auto readRow = [&](int row) { return Check_Row(read, row, kReadColumns, NByte_IN); };
    const auto writeRow = [&](int row) { return Check_Row(write, row, kWriteColumns, NByte_OUT); };
    if (auto failure = First_Row_Failure(read, kBrEnable, readRow)) return failure;
    return First_Row_Failure(write, kBwEnable, writeRow);
}

// Gaps in the table are reported before any row is checked; the shared state is not used.
std::optional<Message> Check_BACnet_Master_File(const SharedState&, const std::filesystem::path& file) {
    TableData table(BACnet_Master_Schema());
    Read_Table(table, file);
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return BACnet_Master_Check(table);
}

}  // namespace cs
