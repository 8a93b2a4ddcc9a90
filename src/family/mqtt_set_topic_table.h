#pragma once
#include <cstdint>
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The MQTT topics the converter publishes and subscribes to (MQTT_Set_Topic.xml): up to 1024 of each,
// their values kept in the internal data array.
TableSchema MQTT_Set_Topic_Schema();

enum MqttGrid : size_t { kMqttPublish = 0, kMqttSubscribe = 1 };

// Columns of the grid ACG_MQTT_Publish. The columns 11 and 14 to 16 are not stored (hidden).
enum MqttPublishColumn {
    kPubTopic = 1,
    kPubRetained,
    kPubQoS,
    kPubDataType,
    kPubDimension,
    kPubPosition,
    kPubIPAddress,
    kPubInputTemplate,
    kPubTemplate,
    kPubOnChange,
    kPubOnTimer = 12,
    kPubTime,
    kPubMnemonic = 17,
};

// Columns of the grid ACG_MQTT_Subscribe. The columns 12 and 13 are not stored (hidden).
enum MqttSubscribeColumn {
    kSubTopic = 1,
    kSubRetained,
    kSubQoS,
    kSubDataType,
    kSubDimension,
    kSubPosition,
    kSubIPAddress,
    kSubPort,
    kSubEthType,
    kSubInputTemplate,
    kSubTemplate,
    kSubMnemonic = 14,
};

// Dimension (bytes of the data array) by data type: Integer 1, 2 or 4; Float 4; String 1 to 255.
inline constexpr int kMqttMaxStringDimension = 255;
inline constexpr int64_t kMqttMaxPublishTimeMs = 100000000;

// controllo_dati: every saved row of the publish grid, then of the subscribe grid (the topics have no
// Enable column); the first failure as text 3551 + row + the check's text.
std::optional<Message> MQTT_Set_Topic_Check(const TableData& table);

}  // namespace cs
