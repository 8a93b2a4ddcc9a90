#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// Templates of the MQTT topics: free text with keywords between two "%" signs, for example
// {"temperature": %VALUE%, "at": "%TIMESTAMP%"}. The converter puts the named value in place of each.

// The keywords a template may hold, each as written in a template ("%VALUE%", ...).
const std::vector<std::string>& MQTT_Template_Keywords();

// True when every "%" of the text opens or closes one of the known keywords; a text without "%" is valid.
bool Template_Keywords_Known(std::string_view text);

}  // namespace cs
