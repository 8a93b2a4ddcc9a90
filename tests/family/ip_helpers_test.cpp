/*
 * Tests the IPv4 text helpers: the dot test, the split of an address into four bytes with a fault
 * flag, the validity test that agrees with that flag, and the parse of an address with a port.
 */
#include "family/ip_helpers.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(IpHelpers, DotTest) {
    EXPECT_TRUE(Has_No_Dot(""));
    EXPECT_TRUE(Has_No_Dot("gateway-1"));
    EXPECT_FALSE(Has_No_Dot("."));
    EXPECT_FALSE(Has_No_Dot("192.168.0.1"));
    EXPECT_FALSE(Has_No_Dot("host.local"));
}

TEST(IpHelpers, IPv4ToBytes) {
    struct Case {
        const char* text;
        Ipv4 bytes;
        bool faulty;
    };
    // A faulty address still yields bytes: each bad or missing part becomes 0 and the rest are
    // kept, so "1.x.3.4" gives 1, 0, 3, 4.
    const Case cases[] = {
        {"192.168.2.205", {192, 168, 2, 205}, false},
        {"  10 . 0 .0. 1 ", {10, 0, 0, 1}, false},  // blanks around the text and the parts
        {"0.0.0.0", {0, 0, 0, 0}, false},
        {"255.255.255.255", {255, 255, 255, 255}, false},
        {"192.168.2.256", {192, 168, 2, 0}, true},  // only the part out of range becomes 0
        {"192.-1.2.3", {192, 0, 2, 3}, true},
        {"1.x.3.4", {1, 0, 3, 4}, true},
        {"1.2.3", {1, 2, 3, 0}, true},      // a missing part
        {"1.2.3.", {1, 2, 3, 0}, true},     // an empty part
        {"1.2.3.4.5", {1, 2, 3, 0}, true},  // dots beyond the third stay in the fourth part
        {"", {0, 0, 0, 0}, true},
        {"0x1.2.3.4", {0, 2, 3, 4}, true},  // decimal only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ipv4Bytes result = IP_To_Bytes(c.text);
        EXPECT_EQ(result.bytes, c.bytes);
        EXPECT_EQ(result.faulty, c.faulty);
        // The validity test agrees with the fault flag in every case.
        EXPECT_EQ(Is_Valid_IPv4(c.text), !c.faulty);
    }
}

TEST(IpHelpers, IPv4AndPort) {
    EXPECT_EQ(Check_IP_And_Port("192.168.0.10:47808"), (Ipv4Endpoint{{192, 168, 0, 10}, 47808}));
    EXPECT_EQ(Check_IP_And_Port(" 10.0.0.1 : 0 "), (Ipv4Endpoint{{10, 0, 0, 1}, 0}));
    EXPECT_EQ(Check_IP_And_Port("255.255.255.255:65535"), (Ipv4Endpoint{{255, 255, 255, 255}, 65535}));
    // The port must lie in 0 to 65535. A missing port or address, a second colon, a bad address
    // part or a non-digit is refused.
    for (const char* bad : {"10.0.0.1:65536", "10.0.0.1:-1", "10.0.0.1", "10.0.0.1:", ":80", "10.0.0:80",
                            "10.0.0.256:80", "10.0.0.1:80:81", "10.0.0.1:8o", ""}) {
        EXPECT_EQ(Check_IP_And_Port(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace cs
