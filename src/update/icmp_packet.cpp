/*
 * Builds ICMP echo requests and recognises the matching echo replies, working directly on the
 * bytes in network order. Build_Echo_Request fills the header and payload pattern and sets the
 * checksum last. Match_Echo_Reply skips an IPv4 header when asked, then checks the type, code,
 * identifier and sequence.
 */
#include "update/icmp_packet.h"

namespace cs {
namespace {

uint16_t Read_Be16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

void Write_Be16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

constexpr size_t kIcmpHeaderSize = 8;

}  // namespace

uint16_t Icmp_Checksum(std::span<const uint8_t> bytes) {
    uint32_t sum = 0;
    size_t i = 0;
    // An odd trailing byte is added as the high half of a word whose low half is zero.
    for (; i + 1 < bytes.size(); i += 2) sum += Read_Be16(bytes, i);
    if (i < bytes.size()) sum += static_cast<uint32_t>(bytes[i]) << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum & 0xFFFF);
}

std::vector<uint8_t> Build_Echo_Request(uint16_t identifier, uint16_t sequence, size_t packetSize) {
    std::vector<uint8_t> packet(packetSize < kIcmpHeaderSize ? kIcmpHeaderSize : packetSize);
    packet[0] = kIcmpEchoRequest;
    packet[1] = 0;
    Write_Be16(packet, 4, identifier);
    Write_Be16(packet, 6, sequence);
    // The pattern is indexed from the packet start, so the first payload byte at index 8 is 'I'.
    for (size_t i = kIcmpHeaderSize; i < packet.size(); ++i) packet[i] = static_cast<uint8_t>('A' + i % 26);
    // The checksum bytes are still zero from the vector's initialisation when the sum is taken, as
    // the checksum requires.
    Write_Be16(packet, 2, Icmp_Checksum(packet));
    return packet;
}

std::optional<size_t> Match_Echo_Reply(std::span<const uint8_t> packet, bool withIpHeader, uint16_t identifier,
                                       uint16_t sequence) {
    if (withIpHeader) {
        if (packet.empty() || (packet[0] >> 4) != 4) return std::nullopt;
        // The low nibble counts 32-bit words: a first byte of 0x45 means a 20-byte header.
        const size_t headerSize = static_cast<size_t>(packet[0] & 0x0F) * 4;
        if (headerSize < 20 || packet.size() < headerSize) return std::nullopt;
        packet = packet.subspan(headerSize);
    }
    if (packet.size() < kIcmpHeaderSize) return std::nullopt;
    if (packet[0] != kIcmpEchoReply || packet[1] != 0) return std::nullopt;
    if (Read_Be16(packet, 4) != identifier || Read_Be16(packet, 6) != sequence) return std::nullopt;
    // The size includes the 8 header bytes; a reply to a 1024-byte request gives 1024.
    return packet.size();
}

}  // namespace cs
