/*
 * Parses dotted IPv4 text into four bytes with a faulty flag, and "address:port" text into an
 * endpoint, for the family tables. The endpoint check reuses the address parser on the text before
 * the colon.
 */
#include "family/ip_helpers.h"

#include <string>

#include "foundation/helpers.h"

namespace cs {

bool Has_No_Dot(std::string_view text) { return text.find('.') == std::string_view::npos; }

Ipv4Bytes IP_To_Bytes(std::string_view text) {
    Ipv4Bytes result;
    // rest becomes empty after the last part is consumed, so any later part counts as missing.
    // Example: "10.0.0" gives 10, 0, 0, 0 with faulty set.
    std::optional<std::string> rest = Trim(text);  // nothing once the text has run out of parts
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int64_t> value;
        if (rest) {
            // The fourth part is not split again, so in "1.2.3.4.5" it is "4.5", which is not a
            // number.
            const size_t dot = i < 3 ? rest->find('.') : std::string::npos;
            value = Parse_Int(Trim(std::string_view(*rest).substr(0, dot)));
            rest = dot == std::string::npos ? std::nullopt : std::optional<std::string>(rest->substr(dot + 1));
        }
        if (value && *value >= 0 && *value <= 255)
            result.bytes[i] = static_cast<uint8_t>(*value);
        else
            result.faulty = true;
    }
    return result;
}

std::optional<Ipv4Endpoint> Check_IP_And_Port(std::string_view text) {
    // The split is at the first colon; the address and the port are then judged separately.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const Ipv4Bytes address = IP_To_Bytes(text.substr(0, colon));
    const std::optional<int64_t> port = Parse_Int(Trim(text.substr(colon + 1)));
    // The port's range is checked before the narrowing cast to uint16_t.
    if (address.faulty || !port || *port < 0 || *port > 65535) return std::nullopt;
    return Ipv4Endpoint{address.bytes, static_cast<uint16_t>(*port)};
}

}  // namespace cs
