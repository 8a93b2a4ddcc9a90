/*
 * Keeps the fixed keyword list and checks a text by pairing each '%' with the next one and looking
 * up that span, both signs included.
 */
#include "family/mqtt_template.h"

#include <algorithm>

namespace cs {

const std::vector<std::string>& MQTT_Template_Keywords() {
    static const std::vector<std::string> keywords{"%VALUE%", "%TOPIC%", "%MNEMONIC%",
                                                   "%DATE%",  "%TIME%",  "%TIMESTAMP%"};
    return keywords;
}

bool Template_Keywords_Known(std::string_view text) {
    const std::vector<std::string>& keywords = MQTT_Template_Keywords();
    size_t open = text.find('%');
    while (open != std::string_view::npos) {
        const size_t close = text.find('%', open + 1);
        // A last '%' without a partner fails the text, and "%%" fails too because "%%" is not a
        // keyword.
        if (close == std::string_view::npos) return false;
        // In "x%VALUE%y", open 1 and close 7 give the span "%VALUE%".
        const std::string_view keyword = text.substr(open, close - open + 1);
        if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) return false;
        open = text.find('%', close + 1);
    }
    return true;
}

}  // namespace cs
