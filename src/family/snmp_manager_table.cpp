/*
 * Builds the SNMP manager table's single grid and its OK-button check. SNMP_Manager_Schema lays
 * out the columns that SnmpManagerColumn numbers. SNMP_Manager_Check walks the saved rows, skips
 * those without Enable ticked and runs Check_Row on each. It then requires each agent address,
 * version and OID to be unique and keeps a running character budget over the enabled rows. The
 * first failure is returned as a Message that starts with text 3937 and the row number, and later
 * rows are not examined.
 */
#include "family/snmp_manager_table.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "family/choice_check.h"
#include "family/frame_checks.h"
#include "family/ip_helpers.h"
#include "family/snmp_helpers.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

// Each list serves both as a pick list in the schema and as the set Is_Choice accepts in
// Check_Row, so changing a list changes both what can be chosen and what passes.
const std::vector<std::string> kVersions{"1", "2c", "3"};
const std::vector<std::string> kTypes{"Integer", "Unsigned",  "Counter32",    "Counter64",
                                      "Gauge32", "TimeTicks", "Octet String", "IP Address"};
const std::vector<std::string> kModes{"Read", "Write"};
const std::vector<std::string> kSecurityLevels{"NOAUTH NOPRIV", "AUTH NOPRIV", "AUTH PRIV"};
const std::vector<std::string> kAuthModes{"None", "MD5", "SHA"};
const std::vector<std::string> kPrivModes{"None", "DES", "AES"};

}  // namespace

TableSchema SNMP_Manager_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 512;
    grid.keyColumn = kMgrIPAddress;
    // The row-number column comes first, and the rest follow SnmpManagerColumn from Enable (1) to
    // Mnemonic, because the checks read cells by those enum values.
    grid.columns = {
        RowNumberColumn(3914),
        EnableColumn(3915, 50, 3938, kLightOrange),
        TextColumn(3916, "IP_Address", 110, 3939, kLightCyan),
        PickColumn(3917, "Version", 55, 3940, kVersions, kLightCyan),
        TextColumn(3918, "Community_String", 110, 3941, kLightCyan),
        TextColumn(3919, "OID", 180, 3942, kLightCyan),
        PickColumn(3920, "Type", 95, 3943, kTypes, kLightGreen),
        PickColumn(3921, "Mode", 55, 3944, kModes, kLightGreen),
        FlagColumn(3922, "On_Change", 75, 3945, kLightYellow),
        FlagColumn(3923, "On_Command", 85, 3946, kLightYellow),
        FlagColumn(3924, "On_Timer", 65, 3947, kLightYellow),
        TextColumn(3925, "Time", 75, 3948, kLightYellow),
        TextColumn(3926, "Position", 65, 3949, kLightPink),
        TextColumn(3927, "Number_Bytes", 90, 3950, kLightPink),
        PickColumn(3928, "ConvertFrom", 90, 3951, SNMP_Conversions(), kLightPink),
        FlagColumn(3929, "Cancel", 55, 3952, kLightPink),
        TextColumn(3930, "User", 90, 3953, kLightBlue),
        TextColumn(3931, "Auth_Pass", 95, 3954, kLightBlue),
        TextColumn(3932, "Priv_Pass", 95, 3955, kLightBlue),
        PickColumn(3933, "Security_Level", 110, 3956, kSecurityLevels, kLightBlue),
        PickColumn(3934, "Auth_Mode", 75, 3957, kAuthModes, kLightBlue),
        PickColumn(3935, "Priv_Mode", 75, 3958, kPrivModes, kLightBlue),
        TextColumn(3936, "Mnemonic", 150, 3959),
    };
    return TableSchema{.root = "SNMP_Agent_Access", .version = "1.001", .deleteConfirmText = 3960, .grids = {grid}};
}

namespace {

constexpr int kPrefix = 3937;

// The message of each OID_Check result, from kOidEmpty on.
constexpr int kOidTexts[] = {3962, 3963, 3964, 3965, 3966};

// Runs the checks in a fixed order and returns the first failure. The 32-bit test on the OID runs
// only after OID_Check has passed, which it relies on.
std::optional<Message> Check_Row(const GridData& grid, int row) {
    if (!Is_Valid_IPv4(grid.Text(row, kMgrIPAddress))) return Row_Error(kPrefix, row, 3961);
    if (!Is_Choice(grid.Text(row, kMgrVersion), kVersions)) return Row_Error(kPrefix, row, 3976);
    const std::string& oid = grid.Text(row, kMgrOID);
    if (const int rule = OID_Check(oid); rule != kOidValid) return Row_Error(kPrefix, row, kOidTexts[rule - 1]);
    if (!OID_Numbers_Fit_32_Bits(oid)) return Row_Error(kPrefix, row, 3967);
    if (!Is_Choice(grid.Text(row, kMgrType), kTypes)) return Row_Error(kPrefix, row, 3977);
    if (!Is_Choice(grid.Text(row, kMgrMode), kModes)) return Row_Error(kPrefix, row, 3978);
    // Time must be 1..kSnmpMaxTimeMs on every enabled row, whether or not On_Timer is ticked.
    if (!Cell_In_Range(grid, row, kMgrTime, 1, kSnmpMaxTimeMs)) return Row_Error(kPrefix, row, 3968);
    if (!Cell_In_Range(grid, row, kMgrNumberBytes, 0, kSnmpMaxNumberBytes)) return Row_Error(kPrefix, row, 3969);
    // Position is range-checked on its own before the sum below, so only in-range values are
    // added. For example, Position 10 with 4 bytes takes bytes 10..13, giving a last byte of 13.
    // With 0 bytes the last byte is Position - 1, which always passes.
    if (!Cell_In_Range(grid, row, kMgrPosition, 0, kFrameLastPosition)) return Row_Position_Error(kPrefix, row, 3970);
    const int64_t lastByte =
        Str_To_Int_Def(grid.Text(row, kMgrPosition), 0) + Str_To_Int_Def(grid.Text(row, kMgrNumberBytes), 0) - 1;
    if (lastByte > kFrameLastPosition) return Row_Position_Error(kPrefix, row, 3971);
    if (!Is_Choice(grid.Text(row, kMgrConversion), SNMP_Conversions())) return Row_Error(kPrefix, row, 3972);
    // Only an empty level fails here, because SNMP_Security_Level returns 0 for any other
    // non-listed text.
    if (SNMP_Security_Level(grid.Text(row, kMgrSecurityLevel)) < 0) return Row_Error(kPrefix, row, 3973);
    if (!Is_Choice(grid.Text(row, kMgrAuthMode), kAuthModes)) return Row_Error(kPrefix, row, 3974);
    if (!Is_Choice(grid.Text(row, kMgrPrivMode), kPrivModes)) return Row_Error(kPrefix, row, 3975);
    return std::nullopt;
}

// Characters of a UTF-8 text (continuation bytes not counted).
int64_t Characters(const std::string& text) {
    // Counts every byte that is not of the form 10xxxxxx. For example, "é", stored as two bytes,
    // counts as one character.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Sums only the five free-text columns that the total budget covers; Mnemonic and the pick columns
// are not counted.
int64_t Stored_Characters(const GridData& grid, int row) {
    int64_t total = 0;
    for (const int col : {kMgrCommunity, kMgrOID, kMgrUser, kMgrAuthPass, kMgrPrivPass})
        total += Characters(grid.Text(row, col));
    return total;
}

}  // namespace

std::optional<Message> SNMP_Manager_Check(const TableData& table) {
    const GridData& grid = table.Grid(0);
    // The agent's address, version and OID of each row checked so far, with the first row that has them.
    std::map<std::tuple<Ipv4, std::string, std::string>, int> objects;
    int64_t characters = 0;
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        if (!Cell_Ticked(grid, row, kMgrEnable)) continue;
        if (std::optional<Message> failure = Check_Row(grid, row)) return failure;
        const std::string oid = grid.Text(row, kMgrOID);
        // The key holds the address as bytes, the version trimmed and the OID as typed.
        // try_emplace keeps the first row stored, so a repeat names the earliest row that had the
        // same key.
        const auto [first, added] = objects.try_emplace(
            {IP_To_Bytes(grid.Text(row, kMgrIPAddress)).bytes, Trim(grid.Text(row, kMgrVersion)), oid}, row);
        // The message reads: prefix, this row, text 3986, the first row, text 3987, the OID, text
        // 3988.
        if (!added) return Message{kPrefix, std::to_string(row), 3986, std::to_string(first->second), 3987, oid, 3988};
        characters += Stored_Characters(grid, row);
        // The total is tested after each row is added, so the row named is the first one that
        // takes the running total past kSnmpMaxTotalCharacters.
        if (characters > kSnmpMaxTotalCharacters) return Row_Error(kPrefix, row, 3989);
    }
    return std::nullopt;
}

}  // namespace cs
