#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/message.h"

namespace cs {

using Ipv4Address = std::array<uint8_t, 4>;  // leftmost octet first

// The device address as the update reads it, by our own rule and nothing else's: four parts, each
// decimal digits (leading zeros allowed and read as decimal, never octal) of value 0 to 255, blanks
// around a part ignored; no name is ever looked up. nullopt for anything else.
std::optional<Ipv4Address> Parse_Device_Address(std::string_view dotted);
std::optional<Ipv4Address> Device_Address_From_Fields(const std::array<std::string, 4>& fields);

// The address written without leading zeros: the one text the echo test, the update script and the
// remembered Device_IP all use.
std::string Dotted_Address(const Ipv4Address& address);

// Why an address cannot be that of one device, or nullopt when it can: not an address at all, this
// network (0.0.0.0/8, where the local host itself answers), the broadcast address or a multicast group
// (224.0.0.0/4). Loopback stays allowed for a local stand-in of the device.
std::optional<Message> Device_Address_Failure(const std::optional<Ipv4Address>& address, const std::string& typed);

}  // namespace cs
