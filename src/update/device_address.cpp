/*
 * Reads an IPv4 device address typed as dotted text or as four separate fields, formats one back
 * as dotted text, and judges whether it can be the address of one device. Parse_Device_Address
 * splits the text at dots and passes the four fields to Device_Address_From_Fields, which reads
 * each one with Octet. Device_Address_Failure then turns a failed parse, or an address of this
 * network, broadcast or multicast, into a message.
 */
#include "update/device_address.h"

#include "foundation/helpers.h"
#include "update/update_texts.h"

namespace cs {
namespace {

// Fails as soon as the running value passes 255, so a long run of digits cannot overflow. For
// example, "0300" reads 0, 0, 3, 30, 300 and fails at 300, while " 007 " gives 7.
std::optional<uint8_t> Octet(std::string_view part) {
    const std::string digits = Trim(part);
    if (digits.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255) return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<Ipv4Address> Device_Address_From_Fields(const std::array<std::string, 4>& fields) {
    Ipv4Address address{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<uint8_t> octet = Octet(fields[i]);
        if (!octet) return std::nullopt;
        address[i] = *octet;
    }
    return address;
}

std::optional<Ipv4Address> Parse_Device_Address(std::string_view dotted) {
    std::array<std::string, 4> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t dot = dotted.find('.');
        // A dot must end each of the first three parts and none may remain for the fourth: "1.2.3"
        // fails at i == 2 and "1.2.3.4.5" at i == 3.
        if ((dot == std::string_view::npos) != (i == 3)) return std::nullopt;
        fields[i] = std::string(dotted.substr(0, dot));
        // For the last part dot is npos, and npos + 1 would wrap to 0, so the rest is dropped by
        // its size instead.
        dotted.remove_prefix(dot == std::string_view::npos ? dotted.size() : dot + 1);
    }
    return Device_Address_From_Fields(fields);
}

std::string Dotted_Address(const Ipv4Address& a) {
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

std::optional<Message> Device_Address_Failure(const std::optional<Ipv4Address>& address, const std::string& typed) {
    if (!address) return Message{kTextCheckIpAddress, ": " + typed, kTextAddressParts};
    const Ipv4Address& a = *address;
    const bool thisNetwork = a[0] == 0;
    const bool broadcast = a == Ipv4Address{255, 255, 255, 255};
    const bool multicast = a[0] >= 224 && a[0] <= 239;
    if (thisNetwork || broadcast || multicast)
        return Message{kTextCheckIpAddress, ": " + Dotted_Address(a), kTextNotOneDevice};
    return std::nullopt;
}

}  // namespace cs
