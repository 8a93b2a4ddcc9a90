#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cs {

inline constexpr uint8_t kIcmpEchoReply = 0;
inline constexpr uint8_t kIcmpEchoRequest = 8;

// The Internet checksum (ones' complement of the ones' complement sum of 16-bit words).
uint16_t Icmp_Checksum(std::span<const uint8_t> bytes);

// An echo request of packetSize bytes in all (8 header bytes, the rest a fixed pattern), checksum set.
std::vector<uint8_t> Build_Echo_Request(uint16_t identifier, uint16_t sequence, size_t packetSize);

// Checks a received packet and returns the size of its ICMP message when it is the echo reply to our
// request (type echo reply, our identifier and sequence); nullopt for anything else, so that replies to
// other programs, our own looped-back request and error reports are never counted. withIpHeader: the
// packet starts with the IPv4 header (raw sockets); datagram ICMP sockets deliver the ICMP message alone.
std::optional<size_t> Match_Echo_Reply(std::span<const uint8_t> packet, bool withIpHeader, uint16_t identifier,
                                       uint16_t sequence);

}  // namespace cs
