/*
 * Defines the KNX access table's single grid and checks it row by row. KNX_Access_Schema lays out
 * the columns, and its Priority, Format and Bit_Mode pick lists come from the same constant lists
 * the checks compare against. KNX_Access_Check walks the saved rows, skips those whose Enable cell
 * is not ticked, and hands each remaining row to Check_Row, which stops at the first rule that
 * fails. A row's Length must equal the byte count its Format takes, and the bytes from Position on
 * must end within the frame.
 */
#include "family/knx_access_table.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "family/choice_check.h"
#include "family/frame_checks.h"
#include "family/knx_address.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

const std::vector<std::string> kPriorities{"System", "Urgent", "Normal", "Low"};
// The data formats and the bytes of the data array each takes: the bit formats one byte.
struct KnxFormat {
    const char* name;
    int length;
};
constexpr KnxFormat kFormatLengths[] = {{"1 Bit", 1},  {"2 Bit", 1},    {"4 Bit", 1},   {"1 Byte", 1},
                                        {"2 Byte", 2}, {"3 Byte", 3},   {"4 Byte", 4},  {"6 Byte", 6},
                                        {"8 Byte", 8}, {"10 Byte", 10}, {"14 Byte", 14}};

std::vector<std::string> Format_Names() {
    std::vector<std::string> names;
    for (const KnxFormat& format : kFormatLengths) names.emplace_back(format.name);
    return names;
}
// Built from kFormatLengths, so the Format pick list and Format_Length always name the same
// formats, and a new format needs only one table entry.
const std::vector<std::string> kFormats = Format_Names();

// The Length the format takes (the format is one of the list).
int Format_Length(const std::string& format) {
    for (const KnxFormat& known : kFormatLengths)
        if (format == known.name) return known.length;
    // A name not in the table gives 0, which no Length in the checked range of 1 to kKnxMaxLength
    // can equal.
    return 0;
}

std::vector<std::string> Bit_Modes() {
    std::vector<std::string> modes{"No"};
    // The Bit_Mode list is "No" followed by the choices Number_Choices gives for 0 to 7.
    for (std::string& bit : Number_Choices(0, 7)) modes.push_back(std::move(bit));
    return modes;
}
const std::vector<std::string> kBitModes = Bit_Modes();

}  // namespace

TableSchema KNX_Access_Schema() {
    GridSchema grid;
    grid.name = "ACG_KNX_in_Write";
    grid.section = "KNX_in_Write";
    grid.dataRows = 1024;
    // Rows are keyed by the source address column.
    grid.keyColumn = kKnxSourceAddress;
    grid.deleteShiftsVisibleOnly = true;
    grid.columns = {
        RowNumberColumn(3414),
        EnableColumn(3415, 50, 3431, kLightOrange),
        TextColumn(3416, "Source_Address", 100, 3432, kLightCyan),
        TextColumn(3417, "Destination_Address", 120, 3433, kLightCyan),
        EditListColumn(3418, "APCI", 65, 3434, {"Read", "Write"}, kLightGreen),
        PickColumn(3419, "Priority", 70, 3435, kPriorities, kLightGreen),
        PickColumn(3420, "Format", 70, 3436, kFormats, kLightGreen),
        FlagColumn(3421, "Extended", 65, 3437, kLightYellow),
        FlagColumn(3422, "ReTest", 55, 3438, kLightYellow),
        FlagColumn(3423, "On_Command", 80, 3439, kLightBlue),
        FlagColumn(3424, "On_Change", 75, 3440, kLightBlue),
        FlagColumn(3425, "On_Timer", 65, 3441, kLightBlue),
        TextColumn(3426, "Poll_Time", 75, 3442, kLightBlue),
        TextColumn(3427, "Position", 65, 3443, kLightPink),
        PickColumn(3428, "Bit_Mode", 65, 3444, kBitModes, kLightPink),
        TextColumn(3429, "Length", 55, 3445, kLightPink),
        TextColumn(3430, "Mnemonic", 150, 3446),
    };
    return TableSchema{.root = "BACnet_to_KNX", .version = "1.000", .deleteConfirmText = 3447, .grids = {grid}};
}

namespace {

constexpr int kPrefix = 3448;

// Accepts the words Read or Write in any case, with blanks around them, or a numeric code from 0
// to kKnxMaxApci (1023); text that is not a number converts to -1 and is refused.
bool Apci_Valid(const std::string& text) {
    std::string word = Trim(text);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    if (word == "READ" || word == "WRITE") return true;
    const int64_t code = Str_To_Int_Def(text, -1);
    return code >= 0 && code <= kKnxMaxApci;
}

std::optional<Message> Check_Row(const GridData& grid, int row) {
    // The source must be an individual address and the destination a group address. Any result
    // other than kKnxAddressValid fails the row, including an all-zero source, because
    // allowAllZero keeps its default here.
    if (KNX_Address_Check(grid.Text(row, kKnxSourceAddress), KnxAddressMode::Individual) != kKnxAddressValid)
        return Row_Error(kPrefix, row, 3449);
    if (KNX_Address_Check(grid.Text(row, kKnxDestinationAddress), KnxAddressMode::Group) != kKnxAddressValid)
        return Row_Error(kPrefix, row, 3450);
    if (!Apci_Valid(grid.Text(row, kKnxApci))) return Row_Error(kPrefix, row, 3451);
    if (!Is_Choice(grid.Text(row, kKnxPriority), kPriorities)) return Row_Error(kPrefix, row, 3452);
    if (!Is_Choice(grid.Text(row, kKnxFormat), kFormats)) return Row_Error(kPrefix, row, 3453);
    // Poll_Time is checked on every enabled row, from 1 to kKnxMaxPollTimeMs, whether or not
    // On_Timer is ticked.
    if (!Cell_In_Range(grid, row, kKnxPollTime, 1, kKnxMaxPollTimeMs)) return Row_Error(kPrefix, row, 3454);
    if (!Cell_In_Range(grid, row, kKnxPosition, 0, kFrameLastPosition)) return Row_Position_Error(kPrefix, row, 3455);
    if (!Is_Choice(grid.Text(row, kKnxBitMode), kBitModes)) return Row_Error(kPrefix, row, 3456);
    if (!Cell_In_Range(grid, row, kKnxLength, 1, kKnxMaxLength)) return Row_Error(kPrefix, row, 3457);
    // Length must be exactly the format's byte count: a "2 Byte" row needs Length 2, a "1 Bit" row
    // Length 1. The message carries the expected count, so a "4 Byte" row with Length 2 reports 4.
    if (const int length = Format_Length(Trim(grid.Text(row, kKnxFormat)));
        Str_To_Int_Def(grid.Text(row, kKnxLength), 0) != length)
        return Message{kPrefix, std::to_string(row), 3459, std::to_string(length)};
    // Both cells have already passed their range checks, so the fallback 0 is not reached. For
    // example, Position 100 with Length 4 occupies bytes 100 to 103.
    const int64_t lastByte =
        Str_To_Int_Def(grid.Text(row, kKnxPosition), 0) + Str_To_Int_Def(grid.Text(row, kKnxLength), 0) - 1;
    if (lastByte > kFrameLastPosition) return Row_Position_Error(kPrefix, row, 3458);
    return std::nullopt;
}

}  // namespace

std::optional<Message> KNX_Access_Check(const TableData& table) {
    const GridData& grid = table.Grid(0);
    const int rows = grid.Saved_Row_Count();
    // Rows are numbered from 1, and rows past Saved_Row_Count are never checked.
    for (int row = 1; row <= rows; ++row) {
        // A row whose Enable cell is not ticked is skipped, whatever its other cells hold.
        if (!Cell_Ticked(grid, row, kKnxEnable)) continue;
        if (std::optional<Message> failure = Check_Row(grid, row)) return failure;
    }
    return std::nullopt;
}

}  // namespace cs
