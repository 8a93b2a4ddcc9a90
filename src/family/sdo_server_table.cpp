/*
 * Builds the read and write grids of the SDO server from one column layout and checks every saved
 * row. Each object must lie in the index range 0x2000 to 0x5FFF and have positions for its N Byte
 * bytes.
 */
#include "family/sdo_server_table.h"

#include "family/frame_checks.h"
#include "family/sdo_object.h"

namespace cs {
namespace {

constexpr int kPrefix = 2950;

// Header and hint numbers start at the Index column and follow the columns.
GridSchema Sdo_Server_Grid(const std::string& section, int pageCaption, int firstHeader, int firstHint) {
    // Each grid has 500 rows, with Index as the key column.
    GridSchema grid = Page_Grid(section, pageCaption, 500, kSdoServerIndex);
    grid.deleteShiftsVisibleOnly = true;
    grid.columns = {
        RowNumberColumn(firstHeader - 1),
        TextColumn(firstHeader, "Index", 70, firstHint, kLightCyan),
        TextColumn(firstHeader + 1, "SubIndex", 65, firstHint + 1, kLightGreen),
        PickColumn(firstHeader + 2, "NByte", 55, firstHint + 2, kSdoByteCounts, kLightGreen),
    };
    Append_Position_Columns(grid.columns, "Address_B", 4, firstHeader + 3, firstHint + 3, /*withNone=*/false);
    // Mnemonic follows the three object columns and four positions, at header 2924 for the read
    // grid and 2933 for the write grid.
    grid.columns.push_back(TextColumn(firstHeader + 7, "Mnemonic", 150, firstHint + 7));
    return grid;
}

// The objects of the converter's manufacturer-specific area.
constexpr int64_t kFirstIndex = 0x2000;
constexpr int64_t kLastIndex = 0x5FFF;

std::optional<Message> Check_Grid(const GridData& grid, const SdoObjectTexts& texts, int addressB1Text) {
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        if (auto failure = Check_SDO_Object(grid, row, kSdoServerIndex, kFirstIndex, kLastIndex, kPrefix, texts))
            return failure;
        // Positions are checked only after the object, so N Byte is already 1, 2 or 4.
        if (auto failure = Check_SDO_Addresses(grid, row, kSdoServerNByte, kSdoServerAddressB1, kPrefix, addressB1Text))
            return failure;
    }
    return std::nullopt;
}

}  // namespace

TableSchema SDO_Server_Schema() {
    return TableSchema{
        .root = "SDO_Server_CANopen",
        .version = "1.000",
        .deleteConfirmText = 2965,
        .grids = {Sdo_Server_Grid("SDO_Read", 2914, 2917, 2934), Sdo_Server_Grid("SDO_Write", 2915, 2926, 2942)}};
}

std::optional<Message> SDO_Server_Check(const TableData& table) {
    // The read grid is checked first; its byte texts from 2954 come just before the write grid's
    // texts at 2958.
    if (auto failure = Check_Grid(table.Grid(kSdoServerRead), {2951, 2952, 2953}, 2954)) return failure;
    return Check_Grid(table.Grid(kSdoServerWrite), {2958, 2959, 2960}, 2961);
}

}  // namespace cs
