/*
 * Builds the Modbus read and write grids shared by the serial and TCP master windows, and checks
 * their rows. Modbus_Grid adds columns in the order of ModbusReadColumn and ModbusWriteColumn,
 * inserting the IP address and port after Enable when withEndpoint is set. Read_Rules and
 * Write_Rules turn those column names into actual indexes, shifted by kModbusEndpointColumns for
 * TCP grids, and pair them with each grid's limits. Check_Row applies the rules to one row, and
 * First_Row_Failure runs it over the grid using the Enable column. The Topic column keeps an index
 * in the file, converted through Get_Index_From_Topic and Get_Topic_From_Index.
 */
#include "family/modbus_rules.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "family/column_list.h"
#include "family/ip_helpers.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

const std::vector<std::string> kReadTypes{"Coil Status", "Input Status", "Holding Register", "Input Register"};
const std::vector<std::string> kWriteTypes{"Coil Status", "Holding Register"};

// The hidden Topic column: the cell shows the topic text, the file holds its index in the column's list.
ColumnSchema Topic_Column(int header, int hint, int col) {
    ColumnSchema topic = Hidden(PickColumn(header, "Index_Topic", 100, hint, {}));
    topic.recordsChoiceIndex = true;  // ComboItem_Topic
    // Writes the topic's position in the column's current list, or -1 when the text is not in it.
    topic.toAttribute = [col](const GridData& grid, int row) {
        const Cell& cell = grid.At(row, col);
        return std::to_string(Get_Index_From_Topic(grid.Choices(col), cell.text, cell.choiceIndex));
    };
    topic.fromAttribute = [col](GridData& grid, int row, const std::string& value) {
        const int64_t number = Str_To_Int_Def(value, -1);
        // A value that is not a number, or does not fit an int, becomes -1, which
        // Get_Topic_From_Index turns into an empty cell.
        const int index = number < INT_MIN || number > INT_MAX ? -1 : static_cast<int>(number);
        grid.At(row, col).choiceIndex = index;
        grid.Set_Text(row, col, Get_Topic_From_Index(grid.Choices(col), index));
    };
    return topic;
}

std::string Upper_Trimmed(const std::string& text) {
    std::string upper = Trim(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Where one grid keeps its values and what it allows.
struct GridRules {
    // The aggregate initialisers in Read_Rules and Write_Rules fill these fields by position, so
    // the field order here must match the value order there.
    int shift;  // 0, or kModbusEndpointColumns for a TCP grid
    int slaveId, type, address, nPoint, pollTime, maxError, position, bit, topic;
    // A row whose type is in this list counts NPoint against maxBits, and its byte span is
    // computed in bits rather than in two-byte registers.
    std::vector<std::string> bitKinds;  // upper-cased types that count points in bits
    int maxRegisters, maxBits, minPollTime;
    bool positionAlwaysChecked;
};

// Read rows allow 125 registers or 2000 bits per request and a poll time from 1, and they check
// Position only while its column is shown.
GridRules Read_Rules(bool withEndpoint) {
    const int s = withEndpoint ? kModbusEndpointColumns : 0;
    return GridRules{s,
                     kMbrSlaveId + s,
                     kMbrType + s,
                     kMbrAddress + s,
                     kMbrNPoint + s,
                     kMbrPollTime + s,
                     kMbrMaxError + s,
                     kMbrPosition + s,
                     kMbrBit + s,
                     kMbrTopic + s,
                     {"COIL STATUS", "INPUT STATUS"},
                     125,
                     2000,
                     1,
                     false};
}

// Write rows allow 123 registers or 1968 bits and a poll time from 0, and they always check
// Position. A topic column of 0 turns the Topic check off.
GridRules Write_Rules(bool withEndpoint) {
    const int s = withEndpoint ? kModbusEndpointColumns : 0;
    return GridRules{s,
                     kMbwSlaveId + s,
                     kMbwType + s,
                     kMbwAddress + s,
                     kMbwNPoint + s,
                     kMbwPollTime + s,
                     kMbwMaxError + s,
                     kMbwPosition + s,
                     kMbwBit + s,
                     0,
                     {"COIL STATUS"},
                     123,
                     1968,
                     0,
                     true};
}

// The range is inclusive: Outside(0, 0, 65535) is false.
bool Outside(int64_t value, int64_t low, int64_t high) { return value < low || value > high; }

// Register and status addresses are 16 bits: a request's points all lie within 0 to 65535.
constexpr int64_t kModbusLastAddress = 65535;

std::optional<Message> Check_Row(const GridData& grid, int row, const GridRules& rules, const ModbusGridTexts& texts,
                                 int nByte) {
    const auto number = [&](int col, int64_t fallback) { return Str_To_Int_Def(grid.Text(row, col), fallback); };
    const auto failure = [&](int text) { return Message{texts.rowPrefix, std::to_string(row), text}; };
    const auto failureWith = [&](int text, int64_t value) {
        return Message{texts.rowPrefix, std::to_string(row), text, std::to_string(value)};
    };
    // The IP address and port are checked first, and only for TCP grids. They sit at the fixed
    // indexes kMbIpAddress and kMbPort, which are not shifted.
    if (rules.shift > 0) {
        if (!Is_Valid_IPv4(grid.Text(row, kMbIpAddress))) return failure(texts.ipAddress);
        if (Outside(number(kMbPort, -1), 0, 65535)) return failure(texts.port);
    }
    if (Outside(number(rules.slaveId, -1), 1, 247)) return failure(texts.slaveId);
    const std::string& type = grid.Text(row, rules.type);
    if (Trim(type).empty()) return failure(texts.type);
    // Type matching ignores case and surrounding blanks, so " coil status " counts as a bit type.
    const bool bitKind = std::ranges::find(rules.bitKinds, Upper_Trimmed(type)) != rules.bitKinds.end();
    if (Outside(number(rules.address, -1), 0, kModbusLastAddress)) return failure(texts.address);
    const int64_t nPoint = number(rules.nPoint, -1);
    const int maxPoints = bitKind ? rules.maxBits : rules.maxRegisters;
    // The message carries the limit that applied, for example 125 for a Holding Register row in a
    // read grid.
    if (Outside(nPoint, 1, maxPoints)) return failureWith(texts.nPoint, maxPoints);
    // By this point Address is known to lie in 0 to 65535. Address 65530 with NPoint 10 reaches
    // 65539 and fails.
    if (number(rules.address, -1) + nPoint - 1 > kModbusLastAddress) return failure(texts.lastAddress);
    if (Outside(number(rules.pollTime, -1), rules.minPollTime, 100000000)) return failure(texts.pollTime);
    if (Outside(number(rules.maxError, -1), 0, 100000000)) return failure(texts.maxError);
    // A hidden Position column skips the check only in read grids, because write grids set
    // positionAlwaysChecked.
    if (rules.positionAlwaysChecked || !grid.Hidden(rules.position)) {
        const int64_t position = number(rules.position, -1);
        // The message reports the highest allowed position, nByte - 1, which is 1437 with the
        // default kModbusNByte.
        if (Outside(position, 0, nByte - 1)) return failureWith(texts.position, nByte - 1);
        // Registers take two bytes each: Position 10 with 3 registers ends at byte 10 + 6 - 1 =
        // 15.
        int64_t lastByte = position + 2 * nPoint - 1;
        if (bitKind) {
            if (Trim(grid.Text(row, rules.bit)).empty()) return failure(texts.bit);
            // Bit rows must have Bit filled in, and their span counts from the starting bit:
            // Position 10 with 20 points from Bit 5 ends at byte 10 + (20 + 5 - 1) / 8 = 13.
            lastByte = position + (nPoint + number(rules.bit, 0) - 1) / 8;
        }
        // The last byte must lie inside the array, from 0 to nByte - 1.
        if (lastByte >= nByte) return failure(texts.tooManyBytes);
    }
    // The Topic must not be blank. It is checked only in a grid that has a topic column, and only
    // while that column is shown.
    if (rules.topic > 0 && !grid.Hidden(rules.topic) && Trim(grid.Text(row, rules.topic)).empty())
        return failure(texts.topic);
    return std::nullopt;
}

// The two pages differ in their types, in On Change and On CMD (write) and in the Topic (read).
GridSchema Modbus_Grid(const ModbusGridTexts& texts, bool withEndpoint, bool write) {
    const std::string role = write ? "Modbus_Write" : "Modbus_Read";
    GridSchema grid{.name = "ACG_" + role,
                    .section = role,
                    .page = "TS_" + role,
                    .pageCaption = texts.pageCaption,
                    // The key is the second column: the slave's IP address in a TCP grid, else its ID.
                    .dataRows = 512,
                    .keyColumn = 2,
                    .columns = {}};
    // Each call below adds the next column, so the order of the calls fixes the column indexes the
    // enums name and which header and hint each column gets.
    ColumnList c(grid, texts.headers, texts.hints);
    c.Enable();
    if (withEndpoint) {
        c.Text("IP_Address", 105, kLightCyan);
        c.Text("Port", 50, kLightCyan);
    }
    c.Text("Slave_ID", 60, kLightCyan);
    c.Pick("Type", 120, write ? kWriteTypes : kReadTypes, kLightGreen);
    c.Text("Address", 65, kLightGreen);
    c.Text("NPoint", 55, kLightGreen);
    c.Text("PollTime", 65, kLightYellow);
    if (write) {
        c.Check("OnChange", 65);  // always written: an absent one stays empty
        c.Flag("OnCMD", 60);
    }
    c.Text("MaxError", 65, kLightYellow);
    c.Pick("Position", 65, {}, kLightPink);  // "0" to the last byte, filled at each showing
    c.Pick("Bit", 60, Number_Choices(0, 7), kLightPink);
    c.Flag("Swap", 45);
    c.Flag("SwapWord", 70);
    if (!write) c.Add(Topic_Column);
    c.Text("Mnemonic", write ? 150 : 200);
    return grid;
}

}  // namespace

GridSchema Modbus_Read_Grid(const ModbusGridTexts& texts, bool withEndpoint) {
    return Modbus_Grid(texts, withEndpoint, false);
}

GridSchema Modbus_Write_Grid(const ModbusGridTexts& texts, bool withEndpoint) {
    return Modbus_Grid(texts, withEndpoint, true);
}

std::optional<Message> Check_Modbus_Read(const GridData& grid, const ModbusGridTexts& texts, bool withEndpoint,
                                         int NByte_IN) {
    const GridRules rules = Read_Rules(withEndpoint);
    return First_Row_Failure(grid, kMbrEnable, [&](int row) { return Check_Row(grid, row, rules, texts, NByte_IN); });
}

std::optional<Message> Check_Modbus_Write(const GridData& grid, const ModbusGridTexts& texts, bool withEndpoint,
                                          int NByte_OUT) {
    const GridRules rules = Write_Rules(withEndpoint);
    return First_Row_Failure(grid, kMbwEnable, [&](int row) { return Check_Row(grid, row, rules, texts, NByte_OUT); });
}

int Get_Index_From_Topic(const std::vector<std::string>& topics, const std::string& topic, int rememberedIndex) {
    // The remembered index wins over an earlier equal entry: topics {"A","B","A"} with text "A"
    // and index 2 give 2, while index -1 gives 0.
    if (rememberedIndex >= 0 && rememberedIndex < static_cast<int>(topics.size()) && topics[rememberedIndex] == topic)
        return rememberedIndex;
    const auto found = std::ranges::find(topics, topic);
    return found == topics.end() ? -1 : static_cast<int>(found - topics.begin());
}

std::string Get_Topic_From_Index(const std::vector<std::string>& topics, int index) {
    return index >= 0 && index < static_cast<int>(topics.size()) ? topics[index] : std::string();
}

}  // namespace cs
