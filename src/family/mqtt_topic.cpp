/*
 * Checks topic strings by their wildcards only: a published name must merely be non-empty and free
 * of '+' and '#', while a filter is split at each '/' and each level is judged on its own.
 */
#include "family/mqtt_topic.h"

namespace cs {

bool MQTT_Topic_Name_Valid(std::string_view topic) {
    return !topic.empty() && topic.find_first_of("+#") == std::string_view::npos;
}

bool MQTT_Topic_Filter_Valid(std::string_view filter) {
    if (filter.empty()) return false;
    size_t start = 0;
    for (;;) {
        const size_t end = filter.find('/', start);
        const bool last = end == std::string_view::npos;
        const std::string_view level = filter.substr(start, last ? std::string_view::npos : end - start);
        // For example "a/+/#" and "a//b" pass; "a/#/b" and "a+/b" fail.
        if (level.find_first_of("+#") != std::string_view::npos && level != "+" && !(level == "#" && last))
            return false;
        if (last) return true;
        start = end + 1;
    }
}

}  // namespace cs
