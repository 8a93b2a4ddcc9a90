/*
 * Builds the SNMP agent table, which has a read grid (objects plus their trap settings) and a
 * write grid, and the check run by its OK button. Columns used by both grids are built once and
 * placed in each grid's list. A single Check_Row serves both grids through a GridChecks record
 * that gives, for each checked value, that grid's column and message text; 0 marks a column the
 * write grid lacks. SNMP_Trap_Check visits the enabled rows of the read grid, then of the write
 * grid, and one set of descriptions shared by both grids rejects any repeat. The first failure is
 * returned with prefix text 4060 and the row number within its grid.
 */
#include "family/snmp_trap_table.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "family/choice_check.h"
#include "family/frame_checks.h"
#include "family/ip_helpers.h"
#include "family/snmp_helpers.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

// This type list differs from the manager table's. It is both the Type pick list and the set
// Is_Choice accepts.
const std::vector<std::string> kTypes{"Integer",   "Unsigned",     "Counter",       "Gauge",
                                      "TimeTicks", "Octet String", "Display String"};
// These feed the Position and Bit pick lists. Check_Row still tests the ranges
// 0..kFrameLastPosition and 0..7 itself rather than relying on the lists.
const std::vector<std::string> kPositions = Number_Choices(0, kFrameLastPosition);
const std::vector<std::string> kBits = Number_Choices(0, 7);

}  // namespace

bool Is_SNMP_String_Type(const std::string& type) {
    // Trimmed before comparing, so " Octet String " counts as a string type. The comparison is
    // case-sensitive.
    const std::string trimmed = Trim(type);
    return trimmed == "Octet String" || trimmed == "Display String";
}

TableSchema SNMP_Trap_Schema() {
    // The write grid has the read grid's columns but those of the traps (when, how often, to whom).
    const ColumnSchema number = RowNumberColumn(4016);
    const ColumnSchema enable = EnableColumn(4017, 50, 4031, kLightOrange);
    const ColumnSchema community = TextColumn(4018, "Community_Name", 120, 4032, kLightCyan);
    const ColumnSchema type = PickColumn(4019, "Type", 100, 4033, kTypes, kLightGreen);
    const ColumnSchema position = PickColumn(4024, "Position", 65, 4038, kPositions, kLightPink);
    const ColumnSchema bit = PickColumn(4025, "Bit", 55, 4039, kBits, kLightPink);
    const ColumnSchema numBits = TextColumn(4026, "NumBits", 100, 4040, kLightPink);
    const ColumnSchema description = TextColumn(4027, "Description", 130, 4041, kLightBlue);
    const ColumnSchema conversion = PickColumn(4029, "Conversion", 90, 4043, SNMP_Conversions(), kLightBlue);
    const ColumnSchema mnemonic = TextColumn(4030, "Mnemonic", 150, 4044);
    GridSchema read{.name = "ACG_SNMP_Trap_Read",
                    .section = "SNMP_Trap_Read",
                    .page = "TS_SNMP_Trap_Read",
                    .pageCaption = 4014,
                    .dataRows = 256,
                    .keyColumn = kTrReadCommunity,
                    .columns = {number, enable, community, type, FlagColumn(4020, "On_Change", 75, 4034, kLightYellow),
                                FlagColumn(4021, "On_Command", 85, 4035, kLightYellow),
                                FlagColumn(4022, "On_Timer", 65, 4036, kLightYellow),
                                TextColumn(4023, "Time", 80, 4037, kLightYellow), position, bit, numBits, description,
                                TextColumn(4028, "IP_Address", 110, 4042, kLightBlue), conversion, mnemonic}};
    GridSchema write{
        .name = "ACG_SNMP_Trap_Write",
        .section = "SNMP_Trap_Write",
        .page = "TS_SNMP_Trap_Write",
        .pageCaption = 4015,
        .dataRows = 256,
        .keyColumn = kTrWriteCommunity,
        .columns = {number, enable, community, type, position, bit, numBits, description, conversion, mnemonic}};
    return TableSchema{.root = "SNMP_Trap", .version = "1.000", .deleteConfirmText = 4045, .grids = {read, write}};
}

namespace {

constexpr int kPrefix = 4060;

// Where a grid keeps the checked values (0: the grid has no such column), and its messages.
struct GridChecks {
    // Column numbers come first, then message text numbers. The aggregate initialisers below
    // depend on this order, so a new field must go in at the same place in both kReadChecks and
    // kWriteChecks.
    int enable, community, time, type, position, bit, numBits, description, ipAddress, conversion;
    int communityText, timeText, typeText, positionText, bitText, conversionText, stringBitText, bitsText, bytesText,
        lastByteText, descriptionText, ipText;
};

// lastByteText (4082) sits between bytesText and descriptionText because it follows the field
// order, not the text numbers.
constexpr GridChecks kReadChecks{kTrReadEnable,
                                 kTrReadCommunity,
                                 kTrReadTime,
                                 kTrReadType,
                                 kTrReadPosition,
                                 kTrReadBit,
                                 kTrReadNumBits,
                                 kTrReadDescription,
                                 kTrReadIPAddress,
                                 kTrReadConversion,
                                 4061,
                                 4062,
                                 4063,
                                 4064,
                                 4065,
                                 4066,
                                 4067,
                                 4068,
                                 4069,
                                 4082,
                                 4070,
                                 4071};
// The write grid has no Time or IP_Address column, so those columns and their texts are 0, and
// Check_Row skips those tests.
constexpr GridChecks kWriteChecks{kTrWriteEnable,
                                  kTrWriteCommunity,
                                  0,
                                  kTrWriteType,
                                  kTrWritePosition,
                                  kTrWriteBit,
                                  kTrWriteNumBits,
                                  kTrWriteDescription,
                                  0,
                                  kTrWriteConversion,
                                  4072,
                                  0,
                                  4073,
                                  4074,
                                  4075,
                                  4076,
                                  4077,
                                  4078,
                                  4079,
                                  4083,
                                  4081,
                                  0};

// Only ASCII letters count, so accented letters fail.
bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Is_Letter_Or_Digit(char c) { return Is_Letter(c) || (c >= '0' && c <= '9'); }

bool Letters_And_Digits(const std::string& text) {
    // An empty text fails.
    return !text.empty() && std::all_of(text.begin(), text.end(), Is_Letter_Or_Digit);
}

// Num Bits/Bytes of the row's type, and the last byte of the data array the row takes.
std::optional<Message> Check_Size(const GridData& grid, int row, const GridChecks& c) {
    // Each value is parsed with a default of 0. Position and Bit have already been range-checked
    // by Check_Row; NumBits is checked below, with limits that depend on the type.
    const int64_t position = Str_To_Int_Def(grid.Text(row, c.position), 0);
    const int64_t bit = Str_To_Int_Def(grid.Text(row, c.bit), 0);
    const int64_t size = Str_To_Int_Def(grid.Text(row, c.numBits), 0);
    int64_t lastByte = 0;
    // String types take whole bytes from Position, so Bit must be 0. For example, Position 100
    // with 16 bytes ends at byte 115.
    if (Is_SNMP_String_Type(grid.Text(row, c.type))) {
        if (bit != 0) return Row_Error(kPrefix, row, c.stringBitText);
        if (!Cell_In_Range(grid, row, c.numBits, 1, kTrapMaxStringBytes)) return Row_Error(kPrefix, row, c.bytesText);
        lastByte = position + size - 1;
    } else {
        if (!Cell_In_Range(grid, row, c.numBits, 1, kTrapMaxBits)) return Row_Error(kPrefix, row, c.bitsText);
        // Numbers take bits starting at Bit of Position. For example, Position 10, Bit 6 and 4
        // bits cover bits 6..9; (6+4-1)/8 = 1, so the last byte is 11. With Bit 7 and 64 bits,
        // (7+63)/8 = 8.
        lastByte = position + (bit + size - 1) / 8;
    }
    if (lastByte > kFrameLastPosition) return Row_Position_Error(kPrefix, row, c.lastByteText);
    return std::nullopt;
}

std::optional<Message> Check_Row(const GridData& grid, int row, const GridChecks& c) {
    if (!Letters_And_Digits(grid.Text(row, c.community))) return Row_Error(kPrefix, row, c.communityText);
    // c.time is 0 for the write grid, so only read rows have Time checked, and the range is
    // 1..kTrapMaxTimeMs.
    if (c.time && !Cell_In_Range(grid, row, c.time, 1, kTrapMaxTimeMs)) return Row_Error(kPrefix, row, c.timeText);
    if (!Is_Choice(grid.Text(row, c.type), kTypes)) return Row_Error(kPrefix, row, c.typeText);
    if (!Cell_In_Range(grid, row, c.position, 0, kFrameLastPosition))
        return Row_Position_Error(kPrefix, row, c.positionText);
    if (!Cell_In_Range(grid, row, c.bit, 0, 7)) return Row_Error(kPrefix, row, c.bitText);
    if (!Is_Choice(grid.Text(row, c.conversion), SNMP_Conversions())) return Row_Error(kPrefix, row, c.conversionText);
    // Runs after the Position and Bit range checks, so Check_Size adds only in-range values.
    if (std::optional<Message> failure = Check_Size(grid, row, c)) return failure;
    const std::string& description = grid.Text(row, c.description);
    // The description must be letters and digits and start with a lowercase ASCII letter: "temp1"
    // passes, "Temp1" and "1temp" fail. front() is reached only for a non-empty text, because
    // Letters_And_Digits fails on empty text and || stops there.
    if (!Letters_And_Digits(description) || description.front() < 'a' || description.front() > 'z')
        return Row_Error(kPrefix, row, c.descriptionText);
    if (c.ipAddress && !Is_Valid_IPv4(grid.Text(row, c.ipAddress))) return Row_Error(kPrefix, row, c.ipText);
    return std::nullopt;
}

}  // namespace

std::optional<Message> SNMP_Trap_Check(const TableData& table) {
    std::set<std::string> descriptions;  // of the rows checked so far, both grids
    // Each grid index is paired with its GridChecks, read grid first. A repeated description is
    // reported at the later row.
    for (const auto& [index, checks] : {std::pair{kTrapRead, &kReadChecks}, std::pair{kTrapWrite, &kWriteChecks}}) {
        const GridData& grid = table.Grid(index);
        const int rows = grid.Saved_Row_Count();
        for (int row = 1; row <= rows; ++row) {
            if (!Cell_Ticked(grid, row, checks->enable)) continue;
            if (std::optional<Message> failure = Check_Row(grid, row, *checks)) return failure;
            const std::string& description = grid.Text(row, checks->description);
            // Descriptions are compared as typed, so the match is case-sensitive. insert gives
            // false when the text is already in the set.
            if (!descriptions.insert(description).second)
                return Message{kPrefix, std::to_string(row), 4080, description};
        }
    }
    return std::nullopt;
}

}  // namespace cs
