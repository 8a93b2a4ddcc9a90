/*
 * Checks the ICMP helpers without any socket: the Internet checksum, echo requests built from an
 * identifier, a sequence and a size, and Match_Echo_Reply. Match_Echo_Reply takes a received
 * packet, with or without its IPv4 header, and gives the ICMP length only for the echo reply to
 * the given identifier and sequence. Replies are made by building a request and changing its type
 * byte, and IPv4 headers are prepended with their length in words.
 */
#include <gtest/gtest.h>

#include "update/icmp_packet.h"

namespace cs {
namespace {

TEST(IcmpPacket, ChecksumOfTheTextbookExample) {
    const std::vector<uint8_t> bytes{0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};
    EXPECT_EQ(Icmp_Checksum(bytes), 0x220D);
    // The lone byte becomes the word 0x0100, and its one's complement is 0xFEFF.
    const std::vector<uint8_t> odd{0x01};  // an odd byte counts as the high half of a last word
    EXPECT_EQ(Icmp_Checksum(odd), 0xFEFF);
}

// Bytes 4–5 carry the identifier and bytes 6–7 the sequence, high byte first. Summing a packet
// that already holds its correct checksum gives 0.
TEST(IcmpPacket, EchoRequestCarriesIdentifierSequenceAndAValidChecksum) {
    const std::vector<uint8_t> request = Build_Echo_Request(0x1234, 0xABCD, 1024);
    ASSERT_EQ(request.size(), 1024u);
    EXPECT_EQ(request[0], kIcmpEchoRequest);
    EXPECT_EQ(request[1], 0);
    EXPECT_EQ(request[4], 0x12);
    EXPECT_EQ(request[5], 0x34);
    EXPECT_EQ(request[6], 0xAB);
    EXPECT_EQ(request[7], 0xCD);
    EXPECT_EQ(Icmp_Checksum(request), 0);
}

// The size is the whole ICMP length, 64 bytes by default.
std::vector<uint8_t> Reply_To(uint16_t identifier, uint16_t sequence, size_t size = 64) {
    std::vector<uint8_t> reply = Build_Echo_Request(identifier, sequence, size);
    reply[0] = kIcmpEchoReply;
    return reply;
}

// The header is all zeros except its first byte and the protocol. Version 4 goes in the high
// nibble and the header length in 32-bit words in the low one, so 5 words give 0x45 and 20 bytes,
// and 6 words give 0x46 and 24 bytes.
std::vector<uint8_t> With_Ip_Header(const std::vector<uint8_t>& icmp, int headerWords = 5) {
    std::vector<uint8_t> packet(static_cast<size_t>(headerWords) * 4, 0);
    packet[0] = static_cast<uint8_t>(0x40 | headerWords);
    packet[9] = 1;  // ICMP
    packet.insert(packet.end(), icmp.begin(), icmp.end());
    return packet;
}

struct MatchCase {
    const char* name;
    std::vector<uint8_t> packet;
    bool withIpHeader;
    std::optional<size_t> expected;
};

// The unreachable case is our own reply with type 3. Each expected value is the ICMP length after
// any IP header, so the large reply counts 1024 and not 1044.
std::vector<MatchCase> Match_Cases() {
    std::vector<uint8_t> unreachable = Reply_To(7, 1);
    unreachable[0] = 3;
    return {
        {"our_reply", Reply_To(7, 1), false, 64},
        {"our_reply_after_ip_header", With_Ip_Header(Reply_To(7, 1, 1024)), true, 1024},
        {"our_reply_after_ip_header_with_options", With_Ip_Header(Reply_To(7, 1), 6), true, 64},
        {"reply_to_another_program", Reply_To(8, 1), false, std::nullopt},
        {"reply_to_an_earlier_request", Reply_To(7, 0), false, std::nullopt},
        {"our_own_request_looped_back", With_Ip_Header(Build_Echo_Request(7, 1, 64)), true, std::nullopt},
        {"destination_unreachable", unreachable, false, std::nullopt},
        {"truncated_header", {0, 0, 0, 0, 0, 7}, false, std::nullopt},
        {"truncated_ip_header", {0x45, 0, 0}, true, std::nullopt},
        {"not_ipv4", std::vector<uint8_t>(48, 0x60), true, std::nullopt},
        {"empty", {}, true, std::nullopt},
    };
}

TEST(IcmpPacket, OnlyTheReplyToOurRequestCounts) {
    for (const MatchCase& c : Match_Cases()) {
        SCOPED_TRACE(c.name);
        // Every packet is matched against identifier 7 and sequence 1.
        EXPECT_EQ(Match_Echo_Reply(c.packet, c.withIpHeader, 7, 1), c.expected);
    }
}

}  // namespace
}  // namespace cs
