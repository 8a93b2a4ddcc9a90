#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cs {

// Address helpers of the family tables. None shows a message: each reports by its result and the caller
// chooses the text.

// Dot test: true when the text holds no "." at all.
bool Has_No_Dot(std::string_view text);

using Ipv4 = std::array<uint8_t, 4>;  // leftmost octet first

struct Ipv4Bytes {
    Ipv4 bytes{};
    bool faulty = false;
};

// A dotted IPv4 text as four bytes. The text and each part are trimmed; a part that is missing, is not a
// number or lies outside 0-255 becomes 0 and marks the result as faulty. Dots beyond the third stay in
// the fourth part, which then is no number.
Ipv4Bytes IP_To_Bytes(std::string_view text);

// True when IP_To_Bytes finds nothing faulty.
inline bool Is_Valid_IPv4(std::string_view text) { return !IP_To_Bytes(text).faulty; }

struct Ipv4Endpoint {
    Ipv4 bytes{};
    uint16_t port = 0;
    bool operator==(const Ipv4Endpoint&) const = default;
};

// "a.b.c.d:port": a valid IPv4 address, one ":" and a port 0-65535 (blanks around each are ignored).
// Nothing when any of it is missing or out of range.
std::optional<Ipv4Endpoint> Check_IP_And_Port(std::string_view text);

}  // namespace cs
