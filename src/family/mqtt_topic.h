#pragma once
#include <string_view>

namespace cs {

// Topics as the broker takes them: levels separated by "/", an empty level allowed. A subscription may
// hold the wildcards "+" (one whole level) and "#" (alone in the last level: that level and all below);
// a published message names one topic and may hold neither.

// A topic a message is published to: not empty, without "+" or "#".
bool MQTT_Topic_Name_Valid(std::string_view topic);

// A topic filter of a subscription: not empty, "+" only as a whole level, "#" only as the whole last level.
bool MQTT_Topic_Filter_Valid(std::string_view filter);

}  // namespace cs
