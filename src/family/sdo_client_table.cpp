/*
 * Builds the read and write grids of the SDO client from one column layout and checks every saved
 * row of each. Both grids share Device ID, the object columns, Poll Time and four byte positions.
 * The write grid inserts On_Change before the positions, which shifts them and their texts by one.
 * Check_Grid takes the texts, the poll time's lower bound and the first address column from
 * SdoClientTexts.
 */
#include "family/sdo_client_table.h"

#include "family/frame_checks.h"
#include "family/sdo_object.h"

namespace cs {
namespace {

constexpr int kPrefix = 2860;

// Header and hint numbers start at the Device ID column and follow the columns.
GridSchema Sdo_Client_Grid(const std::string& section, int pageCaption, int firstHeader, int firstHint, bool write) {
    // Each grid has 256 rows, with Device ID as the key column.
    GridSchema grid = Page_Grid(section, pageCaption, 256, kSdoClientDeviceId);
    grid.deleteShiftsVisibleOnly = true;
    grid.columns = {
        RowNumberColumn(firstHeader - 1),
        TextColumn(firstHeader, "Device_ID", 70, firstHint, kLightCyan),
        TextColumn(firstHeader + 1, "Index", 70, firstHint + 1, kLightGreen),
        TextColumn(firstHeader + 2, "SubIndex", 65, firstHint + 2, kLightGreen),
        PickColumn(firstHeader + 3, "NByte", 55, firstHint + 3, kSdoByteCounts, kLightGreen),
        TextColumn(firstHeader + 4, "Poll_Time", 75, firstHint + 4, kLightYellow),
    };
    // This is the offset of Address_B1 from the Device ID header. The read grid's headers run 2817
    // to 2821 with positions at 2822 to 2825; the write grid puts On_Change at 2833 and its
    // positions from 2834.
    const int next = write ? 6 : 5;
    if (write) grid.columns.push_back(FlagColumn(firstHeader + 5, "On_Change", 70, firstHint + 5, kLightYellow));
    Append_Position_Columns(grid.columns, "Address_B", 4, firstHeader + next, firstHint + next, /*withNone=*/false);
    grid.columns.push_back(TextColumn(firstHeader + next + 4, "Mnemonic", 150, firstHint + next + 4));
    return grid;
}

// The texts of one grid's checks, from the Device ID on; the poll time's lower bound.
struct SdoClientTexts {
    int deviceId, index, subIndex, nByte, pollTime, addressB1;
    int64_t firstPollTime;
    int addressColumn;
};

std::optional<Message> Check_Grid(const GridData& grid, const SdoClientTexts& texts) {
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        if (!Cell_In_Range(grid, row, kSdoClientDeviceId, 1, 127)) return Row_Error(kPrefix, row, texts.deviceId);
        if (auto failure = Check_SDO_Object(grid, row, kSdoClientIndex, 0x1000, 0xFFFF, kPrefix,
                                            {texts.index, texts.subIndex, texts.nByte}))
            return failure;
        if (!Cell_In_Range(grid, row, kSdoClientPollTime, texts.firstPollTime, kSdoClientPollTimeLimit))
            return Row_Error(kPrefix, row, texts.pollTime);
        // This runs after Check_SDO_Object has accepted N Byte as 1, 2 or 4, so the number of
        // positions checked is one of those.
        if (auto failure =
                Check_SDO_Addresses(grid, row, kSdoClientNByte, texts.addressColumn, kPrefix, texts.addressB1))
            return failure;
    }
    return std::nullopt;
}

}  // namespace

TableSchema SDO_Client_Schema() {
    return TableSchema{.root = "SDO_Client_CANopen",
                       .version = "1.000",
                       .deleteConfirmText = 2879,
                       .grids = {Sdo_Client_Grid("SDO_Read", 2814, 2817, 2839, false),
                                 Sdo_Client_Grid("SDO_Write", 2815, 2828, 2849, true)}};
}

std::optional<Message> SDO_Client_Check(const TableData& table) {
    // Reading is polled, so a read needs a poll time; a write may go out on a change only (0).
    if (auto failure =
            Check_Grid(table.Grid(kSdoClientRead), {2861, 2862, 2863, 2864, 2865, 2866, 1, kSdoClientReadAddressB1}))
        return failure;
    // This is reached only when the read grid passed; its texts follow the read grid's four byte
    // texts, 2866 to 2869.
    return Check_Grid(table.Grid(kSdoClientWrite), {2870, 2871, 2872, 2873, 2874, 2875, 0, kSdoClientWriteAddressB1});
}

}  // namespace cs
