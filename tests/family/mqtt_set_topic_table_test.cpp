/*
 * Tests the MQTT Set Topic table's row check, its topic and template helpers, and how its Publish
 * and Subscribe grids are read from and written to files. Check builds a table whose rows 1 to 3
 * all pass, edits cells of row 3 in one grid, and returns the first message from
 * MQTT_Set_Topic_Check. Each test compares that message with one built by Row3_Error. Case lists
 * are walked in order, and each case is traced by its changes, so a failure shows which case it
 * was. The file tests read a fixed XML text with Read_Table_Text and expect Table_To_Xml to give
 * back exactly the same text.
 */
#include "family/mqtt_set_topic_table.h"

#include <gtest/gtest.h>

#include "family/mqtt_template.h"
#include "family/mqtt_topic.h"
#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// Rows that pass every check; each case changes a few cells of row 3 of one grid.
const std::vector<std::string> kGoodPublish{
    "plant/temp", "N", "1", "Integer", "2", "10", "192.168.1.10", "Y", "{\"t\": %VALUE%}", "Y",
    "",           "N", "",  "",        "",  "",   "temp"};
// Float of dimension 4 at position 20, port 1883 on ETH1; the subscribe grid has Port and EthType
// cells, which the publish grid lacks.
const std::vector<std::string> kGoodSubscribe{"plant/set", "N",    "0", "Float", "4", "20", "10.0.0.1",
                                              "1883",      "ETH1", "N", "",      "",  "",   "sp"};

// Returns the first failing check of the whole table, or nullopt if none fails. Rows 1 and 2 stay
// good, so any message must name row 3. Because the empty change list passes, three identical rows
// with the same topic are not rejected.
std::optional<Message> Check(size_t grid, const Changes& changes) {
    TableSchema schema = MQTT_Set_Topic_Schema();
    // Every grid must hold row 3, so three rows is the fewest that works.
    for (GridSchema& gridSchema : schema.grids) gridSchema.dataRows = 3;  // small, so the many cases run fast
    TableData table(schema);
    for (int row = 1; row <= 3; ++row) {
        Fill_Row(table.Grid(kMqttPublish), row, kGoodPublish);
        Fill_Row(table.Grid(kMqttSubscribe), row, kGoodSubscribe);
    }
    // Changes are applied in list order, so a later change to the same column wins; cells not
    // listed keep the good values.
    for (const auto& [col, text] : changes) table.Grid(grid).Set_Text(3, col, text);
    return MQTT_Set_Topic_Check(table);
}

// Every message of this table starts with 3551 and the row number as text, followed by the text id
// of the failing check.
Message Row3_Error(int text) { return Message{3551, "3", text}; }
// The value form adds the highest allowed position, 1437, which the position checks pass along as
// text.
Message Row3_Error(int text, const char* value) { return Message{3551, "3", text, value}; }

struct Case {
    Changes changes;
    std::optional<Message> expected;
};

TEST(MqttSetTopic, PublishChecksInOrderWithTheirMessagesAndBoundaries) {
    // With Integer dimension 2, position 1436 covers bytes 1436 and 1437, the last of the
    // 1438-byte array, so it passes. Position 1437 runs one byte past and gets 3568. Position 1438
    // is outside 0..1437 and gets 3556. A String of 255 fits up to position 1183, since 1183 + 255
    // = 1438. A time is only checked when OnTimer is Y, and must then be 1 to 100000000.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        // A message goes to one topic: no wildcards.
        {{{kPubTopic, "plant//temp/"}}, std::nullopt},
        {{{kPubTopic, "plant/+/temp"}}, Row3_Error(3570)},
        {{{kPubTopic, "plant/#"}}, Row3_Error(3570)},
        {{{kPubTopic, "plant/temp#1"}}, Row3_Error(3570)},
        {{{kPubQoS, "0"}}, std::nullopt},
        {{{kPubQoS, "2"}}, std::nullopt},
        {{{kPubQoS, "3"}}, Row3_Error(3571)},
        {{{kPubQoS, ""}}, Row3_Error(3571)},
        {{{kPubDataType, ""}}, Row3_Error(3552)},
        {{{kPubDataType, "Double"}}, Row3_Error(3552)},
        // Dimension by data type.
        {{{kPubDimension, "1"}}, std::nullopt},
        {{{kPubDimension, "4"}}, std::nullopt},
        {{{kPubDimension, "3"}}, Row3_Error(3553)},
        {{{kPubDimension, "8"}}, Row3_Error(3553)},
        {{{kPubDataType, "Float"}, {kPubDimension, "4"}}, std::nullopt},
        {{{kPubDataType, "Float"}, {kPubDimension, "2"}}, Row3_Error(3554)},
        {{{kPubDataType, "String"}, {kPubDimension, "1"}}, std::nullopt},
        {{{kPubDataType, "String"}, {kPubDimension, "255"}}, std::nullopt},
        {{{kPubDataType, "String"}, {kPubDimension, "0"}}, Row3_Error(3555)},
        {{{kPubDataType, "String"}, {kPubDimension, "256"}}, Row3_Error(3555)},
        {{{kPubDataType, "String"}, {kPubDimension, ""}}, Row3_Error(3555)},
        // Position and the bytes after it inside the data array.
        {{{kPubPosition, "0"}}, std::nullopt},
        {{{kPubPosition, "1436"}}, std::nullopt},
        {{{kPubPosition, "1437"}}, Row3_Error(3568, "1437")},
        {{{kPubPosition, "1438"}}, Row3_Error(3556, "1437")},
        {{{kPubPosition, ""}}, Row3_Error(3556, "1437")},
        {{{kPubDataType, "String"}, {kPubDimension, "255"}, {kPubPosition, "1183"}}, std::nullopt},
        {{{kPubDataType, "String"}, {kPubDimension, "255"}, {kPubPosition, "1184"}}, Row3_Error(3568, "1437")},
        {{{kPubIPAddress, " 10.0.0.255 "}}, std::nullopt},
        {{{kPubIPAddress, "10.0.0.256"}}, Row3_Error(3557)},
        {{{kPubIPAddress, ""}}, Row3_Error(3557)},
        {{{kPubTemplate, ""}}, std::nullopt},
        {{{kPubTemplate, "%TIMESTAMP%;%MNEMONIC%=%VALUE%"}}, std::nullopt},
        {{{kPubTemplate, "%VALUE"}}, Row3_Error(3565)},
        {{{kPubTemplate, "%value%"}}, Row3_Error(3565)},
        {{{kPubTemplate, "50 %"}}, Row3_Error(3565)},
        // A publish time only when sending on timer.
        {{{kPubOnTimer, "Y"}, {kPubTime, "1"}}, std::nullopt},
        {{{kPubOnTimer, "Y"}, {kPubTime, "100000000"}}, std::nullopt},
        {{{kPubOnTimer, "Y"}, {kPubTime, "0"}}, Row3_Error(3567)},
        {{{kPubOnTimer, "Y"}, {kPubTime, "100000001"}}, Row3_Error(3567)},
        {{{kPubOnTimer, "N"}, {kPubTime, "0"}}, std::nullopt},
        {{{kPubDataType, ""}, {kPubIPAddress, ""}}, Row3_Error(3552)},  // only the first failure
    };
    // Each case builds a fresh table, so no change carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(kMqttPublish, c.changes), c.expected);
    }
}

TEST(MqttSetTopic, SubscribeChecksHaveTheirOwnMessages) {
    // The subscribe checks mirror the publish ones but have their own text ids. The default here
    // is Float of dimension 4, so position 1434 ends on byte 1437 and 1435 overruns it. Wildcards
    // are allowed only as whole levels, with # only as the last one. The port must be 0 to 65535,
    // and the Ethernet type ETH1 or ETH2.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        // Wildcards where a subscription takes them.
        {{{kSubTopic, "plant/+/temp"}}, std::nullopt},
        {{{kSubTopic, "plant/#"}}, std::nullopt},
        {{{kSubTopic, "#"}}, std::nullopt},
        {{{kSubTopic, "+/+"}}, std::nullopt},
        {{{kSubTopic, "plant/#/temp"}}, Row3_Error(3572)},
        {{{kSubTopic, "plant#"}}, Row3_Error(3572)},
        {{{kSubTopic, "plant/te+mp"}}, Row3_Error(3572)},
        {{{kSubQoS, "-1"}}, Row3_Error(3573)},
        {{{kSubQoS, ""}}, Row3_Error(3573)},
        {{{kSubDataType, " "}}, Row3_Error(3561)},
        {{{kSubDataType, "Integer"}, {kSubDimension, "5"}}, Row3_Error(3558)},
        {{{kSubDimension, "8"}}, Row3_Error(3559)},
        {{{kSubDataType, "String"}, {kSubDimension, "256"}}, Row3_Error(3560)},
        {{{kSubPosition, "1438"}}, Row3_Error(3562, "1437")},
        {{{kSubPosition, "1434"}}, std::nullopt},
        {{{kSubPosition, "1435"}}, Row3_Error(3569, "1437")},
        {{{kSubIPAddress, "1.2.3"}}, Row3_Error(3563)},
        {{{kSubTemplate, "%NAME%"}}, Row3_Error(3566)},
        {{{kSubPort, "0"}}, std::nullopt},
        {{{kSubPort, "65535"}}, std::nullopt},
        {{{kSubPort, "65536"}}, Row3_Error(3564)},
        {{{kSubPort, ""}}, Row3_Error(3564)},
        {{{kSubEthType, "ETH2"}}, std::nullopt},
        {{{kSubEthType, "ETH3"}}, Row3_Error(3574)},
        {{{kSubEthType, ""}}, Row3_Error(3574)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(kMqttSubscribe, c.changes), c.expected);
    }
}

TEST(MqttSetTopic, EveryRowUpToTheFirstBlankTopicIsCheckedPublishFirst) {
    // The full-size schema is used here, unlike in Check.
    TableData table(MQTT_Set_Topic_Schema());
    Fill_Row(table.Grid(kMqttPublish), 1, kGoodPublish);
    Fill_Row(table.Grid(kMqttSubscribe), 1, kGoodSubscribe);
    Fill_Row(table.Grid(kMqttPublish), 3, {"below/blank"});  // after a blank topic: neither saved nor checked
    // A topic of only spaces counts as blank and ends the rows that are checked.
    table.Grid(kMqttPublish).Set_Text(2, kPubTopic, "  ");
    EXPECT_EQ(MQTT_Set_Topic_Check(table), std::nullopt);
    // Both grids now fail in row 1. The publish dimension error is the one returned, so the
    // publish grid is checked before the subscribe grid.
    table.Grid(kMqttSubscribe).Set_Text(1, kSubPort, "x");
    table.Grid(kMqttPublish).Set_Text(1, kPubDimension, "x");
    EXPECT_EQ(MQTT_Set_Topic_Check(table), (Message{3551, "1", 3553}));
}

TEST(MqttSetTopic, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    // Render fills in the text ids from the default texts; these checks add their grid's name in
    // brackets after the row.
    EXPECT_EQ(Check(kMqttPublish, {{kPubDimension, "3"}})->Render(texts),
              "Error row 3!! [Publish] Dimension must be 1, 2 or 4 for Data Type Integer");
    EXPECT_EQ(Check(kMqttSubscribe, {{kSubPort, "65536"}})->Render(texts),
              "Error row 3!! [Subscribe] Port must be between 0 and 65535");
}

TEST(MqttTopic, PublishedTopicsAndSubscriptionFilters) {
    // name means valid as a topic to publish to, so no wildcard may appear. filter means valid as
    // a subscription, which takes + and # only as whole levels, with # only last. Empty levels
    // such as in plant//temp are allowed, while the empty topic is neither a name nor a filter.
    const struct {
        const char* topic;
        bool name, filter;
    } cases[] = {
        {"", false, false},
        {"plant/temp", true, true},
        {"/", true, true},
        {"plant//temp", true, true},
        {"#", false, true},
        {"+", false, true},
        {"plant/+/temp/#", false, true},
        {"+/+/+", false, true},
        {"/#", false, true},
        {"plant/#/temp", false, false},
        {"##", false, false},
        {"plant/#/", false, false},
        {"plant+", false, false},
        {"+plant/temp", false, false},
        {"plant/temp+", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MQTT_Topic_Name_Valid(c.topic), c.name) << c.topic;
        EXPECT_EQ(MQTT_Topic_Filter_Valid(c.topic), c.filter) << c.topic;
    }
}

TEST(MqttTemplate, KeywordsBetweenPercentSigns) {
    // A text passes only if every % opens a pair enclosing a known keyword, spelled exactly in
    // capitals. A lone or trailing % fails, as does %% with nothing between.
    const struct {
        const char* text;
        bool known;
    } cases[] = {
        {"", true},
        {"plain text", true},
        {"%VALUE%", true},
        {"{\"v\": %VALUE%, \"at\": \"%DATE% %TIME%\"}", true},
        {"%TOPIC%%MNEMONIC%%TIMESTAMP%", true},
        {"%", false},
        {"%%", false},
        {"%VALUE% 100%", false},
        {"%UNKNOWN%", false},
        {"% VALUE%", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Template_Keywords_Known(c.text), c.known) << c.text;
    // The keyword list keeps the percent signs, and %VALUE% comes first.
    EXPECT_EQ(MQTT_Template_Keywords().front(), "%VALUE%");
}

// The leading blank of the first Topic and the trailing one of the subscribe Mnemonic are kept,
// and the version comment after the root is part of the text. A byte-for-byte match therefore
// shows that nothing is trimmed or dropped.
const std::string kFile =
    "<MQTT_Set_Topic>"
    "<MQTT_Publish>"
    "<row Topic=\" plant/temp\" Retained=\"N\" QoS=\"1\" DataType=\"Integer\" Dimension=\"2\" Position=\"10\" "
    "IPAddress=\"192.168.1.10\" InputTemplate=\"Y\" Template=\"{&quot;t&quot;: %VALUE%}\" OnChange=\"Y\" "
    "OnTimer=\"N\" Time=\"\" Mnemonic=\"temp\"/>"
    "<row Topic=\"plant/level\" Retained=\"Y\" QoS=\"0\" DataType=\"String\" Dimension=\"20\" Position=\"12\" "
    "IPAddress=\"192.168.1.10\" InputTemplate=\"N\" Template=\"\" OnChange=\"N\" OnTimer=\"Y\" Time=\"500\" "
    "Mnemonic=\"\"/>"
    "</MQTT_Publish>"
    "<MQTT_Subscribe>"
    "<row Topic=\"plant/set\" Retained=\"N\" QoS=\"2\" DataType=\"Float\" Dimension=\"4\" Position=\"20\" "
    "IPAddress=\"10.0.0.1\" Port=\"1883\" EthType=\"ETH2\" InputTemplate=\"N\" Template=\"\" Mnemonic=\"sp \"/>"
    "</MQTT_Subscribe>"
    "</MQTT_Set_Topic><!--SW_VERSION = 1.000-->";

TEST(MqttSetTopic, FileRoundTripsByteForByteWithoutTheUnstoredColumns) {
    TableData table(MQTT_Set_Topic_Schema());
    Read_Table_Text(table, kFile, "MQTT_Set_Topic.xml");
    // Two publish rows are stored, and the second sends on timer with Time 500.
    EXPECT_EQ(table.Grid(kMqttPublish).Saved_Row_Count(), 2);
    EXPECT_EQ(table.Grid(kMqttPublish).Text(2, kPubTime), "500");
    EXPECT_EQ(table.Grid(kMqttSubscribe).Text(1, kSubEthType), "ETH2");
    EXPECT_EQ(Table_To_Xml(table), kFile);

    // Publish column 11 is not written to the file, so text typed there leaves the output
    // unchanged; subscribe column 13 is hidden the same way.
    table.Grid(kMqttPublish).Set_Text(1, 11, "typed into a hidden column");
    EXPECT_EQ(Table_To_Xml(table), kFile);
    EXPECT_TRUE(table.Grid(kMqttPublish).Hidden(11));
    EXPECT_TRUE(table.Grid(kMqttSubscribe).Hidden(13));
}

TEST(MqttSetTopic, AMissingSectionLeavesItsGridReset) {
    TableData table(MQTT_Set_Topic_Schema());
    Read_Table_Text(table, "<MQTT_Set_Topic><MQTT_Subscribe><row Topic=\"a\"/></MQTT_Subscribe></MQTT_Set_Topic>",
                    "MQTT_Set_Topic.xml");
    // Without an MQTT_Publish element, the publish grid keeps no saved rows.
    EXPECT_EQ(table.Grid(kMqttPublish).Saved_Row_Count(), 0);
    EXPECT_EQ(table.Grid(kMqttSubscribe).Text(1, kSubTopic), "a");
    EXPECT_EQ(table.Grid(kMqttSubscribe).Text(1, kSubRetained), "N");  // absent flag
    // rfind at position 0 tests that the output starts with this text, so an empty MQTT_Publish
    // element is still written before the subscribe section.
    EXPECT_EQ(Table_To_Xml(table).rfind("<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe><row Topic=\"a\"", 0), 0u);
}

}  // namespace
}  // namespace cs
