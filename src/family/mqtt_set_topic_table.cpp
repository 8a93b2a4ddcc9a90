/*
 * Defines the MQTT topic table, a publish grid and a subscribe grid that share their first
 * columns, and checks every saved row of both. MQTT_Set_Topic_Schema builds each grid from
 * Topic_Columns plus its own tail, with hidden Unstored_Column entries holding places the file has
 * no value for. MQTT_Set_Topic_Check runs Check_Publish over the publish grid, then
 * Check_Subscribe over the subscribe grid, and returns the first failure. Both hand the data type,
 * dimension, position, IP address and template checks to Check_Common, which takes its columns and
 * message numbers from a GridChecks. No row is skipped, since neither grid has an enable column.
 */
#include "family/mqtt_set_topic_table.h"

#include <string>
#include <vector>

#include "family/choice_check.h"
#include "family/frame_checks.h"
#include "family/ip_helpers.h"
#include "family/mqtt_template.h"
#include "family/mqtt_topic.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

const std::vector<std::string> kQoS{"0", "1", "2"};
const std::vector<std::string> kDataTypes{"Integer", "Float", "String"};
const std::vector<std::string> kEthTypes{"ETH1", "ETH2"};

// A column of the grid that the file does not hold; kept hidden.
ColumnSchema Unstored_Column() { return Hidden(TextColumn(3532, "", 60, 3548)); }

// Columns 0 to 7, the same in both grids: the topic, how it travels and where its value lies.
std::vector<ColumnSchema> Topic_Columns() {
    return {
        RowNumberColumn(3516),
        TextColumn(3517, "Topic", 200, 3533, kLightCyan),
        FlagColumn(3518, "Retained", 65, 3534, kLightYellow),
        PickColumn(3519, "QoS", 45, 3535, kQoS, kLightYellow),
        PickColumn(3520, "DataType", 75, 3536, kDataTypes, kLightGreen),
        TextColumn(3521, "Dimension", 70, 3537, kLightGreen),
        TextColumn(3522, "Position", 65, 3538, kLightPink),
        TextColumn(3523, "IPAddress", 110, 3539, kLightBlue),
    };
}

// Appends the extra columns after the shared ones, and the resulting order gives each column its
// index.
std::vector<ColumnSchema> Joined(std::vector<ColumnSchema> columns, const std::vector<ColumnSchema>& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

}  // namespace

TableSchema MQTT_Set_Topic_Schema() {
    // The same three column definitions go into both grids, so their headers, widths and hints
    // stay alike.
    const ColumnSchema inputTemplate = FlagColumn(3524, "InputTemplate", 95, 3540, kLightOrange);
    const ColumnSchema templateText = TextColumn(3525, "Template", 200, 3541, kLightOrange);
    const ColumnSchema mnemonic = TextColumn(3529, "Mnemonic", 150, 3545);
    GridSchema publish{.name = "ACG_MQTT_Publish",
                       .section = "MQTT_Publish",
                       .page = "TS_MQTT_Publish",
                       .pageCaption = 3514,
                       .dataRows = 1024,
                       .keyColumn = kPubTopic,
                       .columns = Joined(Topic_Columns(), {
                                                              inputTemplate,
                                                              templateText,
                                                              FlagColumn(3526, "OnChange", 75, 3542, kLightBlue),
                                                              Unstored_Column(),
                                                              FlagColumn(3527, "OnTimer", 65, 3543, kLightBlue),
                                                              TextColumn(3528, "Time", 75, 3544, kLightBlue),
                                                              Unstored_Column(),
                                                              Unstored_Column(),
                                                              Unstored_Column(),
                                                              mnemonic,
                                                          })};
    GridSchema subscribe{
        .name = "ACG_MQTT_Subscribe",
        .section = "MQTT_Subscribe",
        .page = "TS_MQTT_Subscribe",
        .pageCaption = 3515,
        .dataRows = 1024,
        .keyColumn = kSubTopic,
        .columns = Joined(Topic_Columns(), {
                                               TextColumn(3530, "Port", 55, 3546, kLightBlue),
                                               PickColumn(3531, "EthType", 65, 3547, kEthTypes, kLightBlue),
                                               inputTemplate,
                                               templateText,
                                               Unstored_Column(),
                                               Unstored_Column(),
                                               mnemonic,
                                           })};
    return TableSchema{
        .root = "MQTT_Set_Topic", .version = "1.000", .deleteConfirmText = 3549, .grids = {publish, subscribe}};
}

namespace {

constexpr int kPrefix = 3551;

// Where a grid keeps the checked values, and its messages.
struct GridChecks {
    // kPublishChecks and kSubscribeChecks fill these fields by position: the five column indexes
    // come first, then the eight message numbers in this order.
    int dataTypeColumn, dimensionColumn, positionColumn, ipColumn, templateColumn;
    int dataTypeText, integerText, floatText, stringText, positionText, tooManyText, ipText, templateText;
};

constexpr GridChecks kPublishChecks{kPubDataType, kPubDimension, kPubPosition, kPubIPAddress, kPubTemplate, 3552, 3553,
                                    3554,         3555,          3556,         3568,          3557,         3565};
constexpr GridChecks kSubscribeChecks{kSubDataType, kSubDimension, kSubPosition, kSubIPAddress, kSubTemplate,
                                      3561,         3558,          3559,         3560,          3562,
                                      3569,         3563,          3566};

// The text of a dimension the data type refuses, or 0 when it fits.
int Dimension_Failure(const std::string& dataType, int64_t dimension, const GridChecks& checks) {
    // Integer takes 1, 2 or 4, Float only 4, and String 1 to kMqttMaxStringDimension. For example,
    // Integer with dimension 3 returns integerText.
    if (dataType == "Integer") return dimension == 1 || dimension == 2 || dimension == 4 ? 0 : checks.integerText;
    if (dataType == "Float") return dimension == 4 ? 0 : checks.floatText;
    return dimension >= 1 && dimension <= kMqttMaxStringDimension ? 0 : checks.stringText;
}

std::optional<Message> Check_Common(const GridData& grid, int row, const GridChecks& checks) {
    // The data type is trimmed before use, so " Float " reaches Dimension_Failure as Float.
    const std::string dataType = Trim(grid.Text(row, checks.dataTypeColumn));
    if (!Is_Choice(dataType, kDataTypes)) return Row_Error(kPrefix, row, checks.dataTypeText);
    // A dimension that is not a number becomes -1, which every data type refuses.
    const int64_t dimension = Str_To_Int_Def(grid.Text(row, checks.dimensionColumn), -1);
    if (const int text = Dimension_Failure(dataType, dimension, checks)) return Row_Error(kPrefix, row, text);
    if (!Cell_In_Range(grid, row, checks.positionColumn, 0, kFrameLastPosition))
        return Row_Position_Error(kPrefix, row, checks.positionText);
    // Position plus Dimension minus 1 is the last byte: Position 100 with a 4-byte Float ends at
    // byte 103, and the row is refused when that passes kFrameLastPosition.
    if (Str_To_Int_Def(grid.Text(row, checks.positionColumn), 0) + dimension - 1 > kFrameLastPosition)
        return Row_Position_Error(kPrefix, row, checks.tooManyText);
    if (!Is_Valid_IPv4(grid.Text(row, checks.ipColumn))) return Row_Error(kPrefix, row, checks.ipText);
    if (!Template_Keywords_Known(grid.Text(row, checks.templateColumn)))
        return Row_Error(kPrefix, row, checks.templateText);
    return std::nullopt;
}

std::optional<Message> Check_Publish(const GridData& grid, int row) {
    if (!MQTT_Topic_Name_Valid(grid.Text(row, kPubTopic))) return Row_Error(kPrefix, row, 3570);
    if (!Is_Choice(grid.Text(row, kPubQoS), kQoS)) return Row_Error(kPrefix, row, 3571);
    if (std::optional<Message> failure = Check_Common(grid, row, kPublishChecks)) return failure;
    // Time is checked only when OnTimer is ticked, from 1 to kMqttMaxPublishTimeMs; an unticked
    // row may hold any Time.
    if (Cell_Ticked(grid, row, kPubOnTimer) && !Cell_In_Range(grid, row, kPubTime, 1, kMqttMaxPublishTimeMs))
        return Row_Error(kPrefix, row, 3567);
    return std::nullopt;
}

std::optional<Message> Check_Subscribe(const GridData& grid, int row) {
    // Subscribe rows are checked with the topic-filter rule, while publish rows use the topic-name
    // rule.
    if (!MQTT_Topic_Filter_Valid(grid.Text(row, kSubTopic))) return Row_Error(kPrefix, row, 3572);
    if (!Is_Choice(grid.Text(row, kSubQoS), kQoS)) return Row_Error(kPrefix, row, 3573);
    if (std::optional<Message> failure = Check_Common(grid, row, kSubscribeChecks)) return failure;
    // Port and EthType are checked after the common checks, so a bad position is reported before a
    // bad port.
    if (!Cell_In_Range(grid, row, kSubPort, 0, 65535)) return Row_Error(kPrefix, row, 3564);
    if (!Is_Choice(grid.Text(row, kSubEthType), kEthTypes)) return Row_Error(kPrefix, row, 3574);
    return std::nullopt;
}

template <class CheckRow>
std::optional<Message> Check_Rows(const GridData& grid, CheckRow checkRow) {
    // Every saved row from 1 on is checked.
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row)
        if (std::optional<Message> failure = checkRow(grid, row)) return failure;
    return std::nullopt;
}

}  // namespace

std::optional<Message> MQTT_Set_Topic_Check(const TableData& table) {
    // The subscribe grid is examined only when every publish row passes.
    if (std::optional<Message> failure = Check_Rows(table.Grid(kMqttPublish), Check_Publish)) return failure;
    return Check_Rows(table.Grid(kMqttSubscribe), Check_Subscribe);
}

}  // namespace cs
