/*
 * Defines the two grids of the BACnet slave access table and checks every saved row. Both grids
 * have the same seven columns and share Check_Row; only their text numbers differ, held in
 * GridTexts. The row count per grid comes from the communication parameter file, so
 * Check_BACnet_Slave_File reads that before building the schema. BACnet_Slave_Check checks the
 * read grid, then the write grid, then the objects of both together against one grid's row count.
 */
#include "family/bacnet_slave_table.h"

#include <algorithm>
#include <pugixml.hpp>

#include "family/column_list.h"
#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {
namespace {

// Both the Data_Type pick list and the valid types; the last three have length rules of their own.
const std::vector<std::string> kObjectTypes{
    "Analog Input",           "Analog Output",      "Analog Value",       "Binary Input",      "Binary Output",
    "Binary Value",           "Multi-state Input",  "Multi-state Output", "Multi-state Value", "Integer Value",
    "Positive Integer Value", "Large Analog Value", "Access Door",        "Life Safety Zone",  "Life Safety Point",
};

// The texts of one grid: the titles and hints in column order, and its messages from Eng. Unit on.
struct GridTexts {
    // Messages are counted from engUnit: +1 Position, +2 to +5 the length rules, +6 a missing Bit.
    int firstHeader, firstHint, pageCaption;
    int engUnit;  // then Position, Length 1-4, Large Analog Value, Access Door, Life Safety, Bit
    int tooManyBytes, objectType;
};
// Example: read Eng. Unit is 2333, so Position is 2334 and a missing Bit 2339; write runs 2347 to
// 2353.
constexpr GridTexts kReadTexts{2316, 2361, 2314, 2333, 2346, 2340};
constexpr GridTexts kWriteTexts{2324, 2368, 2315, 2347, 2358, 2354};

GridSchema Grid(const char* name, const char* section, const char* page, const GridTexts& texts, int rows) {
    GridSchema grid{.name = name,
                    .section = section,
                    .page = page,
                    .pageCaption = texts.pageCaption,
                    .dataRows = rows,
                    .keyColumn = kBsObjectType,
                    .columns = {}};
    ColumnList c(grid, Text_Numbers(texts.firstHeader, 8), Text_Numbers(texts.firstHint, 7));
    c.Pick("Data_Type", 160, kObjectTypes, kLightGreen);
    c.Text("Eng_Unit", 70, kLightGreen);
    c.Text("Position", 65, kLightPink);
    c.Pick("Bit", 50, Number_Choices(0, 7), kLightPink);
    c.Text("Length", 55, kLightPink);
    c.Flag("Swap", 45);
    c.Text("Mnemonic", 250);
    return grid;
}

bool Outside(int64_t value, int64_t low, int64_t high) { return value < low || value > high; }

// The text number (offset from Eng. Unit's) of the length rule the object type sets, when broken.
std::optional<int> Length_Failure(const std::string& objectType, int64_t length) {
    if (objectType == "Large Analog Value") return Outside(length, 1, 8) ? std::optional(3) : std::nullopt;
    if (objectType == "Access Door") return length != 1 ? std::optional(4) : std::nullopt;
    if (objectType == "Life Safety Zone" || objectType == "Life Safety Point")
        return Outside(length, 1, 2) ? std::optional(5) : std::nullopt;
    return Outside(length, 1, 4) ? std::optional(2) : std::nullopt;
}

// Stops at the first broken rule; every message starts with text 2332 and the row number.
std::optional<Message> Check_Row(const GridData& grid, int row, const GridTexts& texts, int nByte) {
    const auto number = [&](int col) { return Str_To_Int_Def(grid.Text(row, col), -1); };
    const auto failure = [&](int text) { return Message{2332, std::to_string(row), text}; };
    // Trimmed before the list is searched, so surrounding spaces are accepted here.
    const std::string objectType = Trim(grid.Text(row, kBsObjectType));
    if (std::ranges::find(kObjectTypes, objectType) == kObjectTypes.end()) return failure(texts.objectType);
    if (Outside(number(kBsEngUnit), 0, 65535)) return failure(texts.engUnit);
    const int64_t position = number(kBsPosition);
    // The message carries the last valid position, 1437 with the default nByte.
    if (Outside(position, 0, nByte - 1))
        return Message{2332, std::to_string(row), texts.engUnit + 1, std::to_string(nByte - 1)};
    const int64_t length = number(kBsLength);
    if (const std::optional<int> rule = Length_Failure(objectType, length)) return failure(texts.engUnit + *rule);
    if (objectType.starts_with("Binary ") && Trim(grid.Text(row, kBsBit)).empty()) return failure(texts.engUnit + 6);
    // Length is at least 1 by now. Example: position 1436 with length 4 ends at 1439, past 1437,
    // so tooManyBytes.
    if (position + length - 1 >= nByte) return failure(texts.tooManyBytes);
    return std::nullopt;
}

}  // namespace

// Read grid first, write grid second, both with the same row count.
TableSchema BACnet_Slave_Schema(int rows) {
    return TableSchema{
        .root = "BACnet_to_Modbus",
        .version = "1.001",
        .deleteConfirmText = 2360,
        .grids = {Grid("ACG_BACnet_in_Read", "BACnet_in_Read", "TS_BACnet_in_Read", kReadTexts, rows),
                  Grid("ACG_BACnet_in_Write", "BACnet_in_Write", "TS_BACnet_in_Write", kWriteTexts, rows)}};
}

// The error_code overload makes a missing or unreadable path give false here, so the result is
// 2000.
int BACnet_Slave_Row_Count(const std::filesystem::path& parGenFile) {
    std::error_code error;
    if (!std::filesystem::exists(parGenFile, error)) return 2000;
    pugi::xml_document doc;
    Load_Xml_File(doc, parGenFile);
    return Child_Text(Root_Node(doc), "BACnet_Desc_Chars_Limit") == "1" ? 1000 : 2000;
}

std::optional<Message> BACnet_Slave_Check(const TableData& table, int NByte) {
    const GridData& read = table.Grid(0);
    const GridData& write = table.Grid(1);
    // No Enable column: every saved row is checked.
    if (auto failure = First_Row_Failure(read, 0, [&](int row) { return Check_Row(read, row, kReadTexts, NByte); }))
        return failure;
    if (auto failure = First_Row_Failure(write, 0, [&](int row) { return Check_Row(write, row, kWriteTexts, NByte); }))
        return failure;
    // Both grids together may hold no more objects than one grid has rows.
    const int maxObjects = read.Data_Rows();
    const int objects = read.Saved_Row_Count() + write.Saved_Row_Count();
    if (objects > maxObjects) {
        // Example: 2000 rows, 1500 saved read rows and 600 write rows make 2100, so the report
        // names write row 501, the 2001st object.
        const int firstWriteRowOver = maxObjects - read.Saved_Row_Count() + 1;
        return Message{2332, std::to_string(firstWriteRowOver), 2359, std::to_string(maxObjects)};
    }
    return std::nullopt;
}

std::optional<Message> Check_BACnet_Slave_File(const SharedState& state, const std::filesystem::path& file) {
    // The row count must be known before reading, so the table has as many rows as the file was
    // saved with.
    TableData table(BACnet_Slave_Schema(BACnet_Slave_Row_Count(state.Files.ParGen)));
    Read_Table(table, file);
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return BACnet_Slave_Check(table);
}

}  // namespace cs
