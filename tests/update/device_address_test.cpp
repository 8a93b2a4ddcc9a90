// The device address is read by the program's own rule, so the echo test, the script and the remembered
// address all name the one device the user meant.
#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "update/device_address.h"
#include "update/update_texts.h"

namespace cs {
namespace {

// Parse_Device_Address gives four parts or nothing. The cases show that spaces around parts are
// dropped and any number of leading zeros is allowed. The text must be exactly four dotted decimal
// parts, with no sign, name, hexadecimal or single number.
TEST(DeviceAddress, PartsAreDecimalNumbersFrom0To255) {
    const struct {
        const char* typed;
        std::optional<Ipv4Address> read;
    } cases[] = {
        {"192.168.2.205", Ipv4Address{192, 168, 2, 205}},
        {"010.010.010.010", Ipv4Address{10, 10, 10, 10}},  // never octal (8.8.8.8)
        {"0x7f.0.0.1", std::nullopt},                      // never hexadecimal
        {" 10 . 0.0.1 ", Ipv4Address{10, 0, 0, 1}},
        {"00000000255.0.0.1", Ipv4Address{255, 0, 0, 1}},
        {"256.0.0.1", std::nullopt},
        {"10.0.1", std::nullopt},
        {"10.0.0.1.5", std::nullopt},
        {"10..0.1", std::nullopt},
        {"167772161", std::nullopt},  // one number is no dotted address
        {"+1.0.0.1", std::nullopt},
        {"localhost", std::nullopt},  // never a name lookup
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Parse_Device_Address(c.typed), c.read);
    }
    // Dotted_Address writes the parts back without padding.
    EXPECT_EQ(Dotted_Address({10, 0, 0, 1}), "10.0.0.1");
}

TEST(DeviceAddress, AddressesThatAreNoSingleDeviceAreRefused) {
    TextTable texts;
    texts.Load_Default_Texts();
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {
        {"0.0.0.0", true},         {"0.1.2.3", true},    {"255.255.255.255", true},  {"224.0.0.1", true},
        {"239.255.255.255", true}, {"240.0.0.1", false}, {"223.255.255.255", false}, {"127.0.0.1", false},
        {"192.168.0.255", false},  {"1.0.0.0", false},   {"300.0.0.1", true},        {"a.b.c.d", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<Message> failure = Device_Address_Failure(Parse_Device_Address(c.typed), c.typed);
        EXPECT_EQ(failure.has_value(), c.refused);
        if (failure) {
            // Every refusal, whatever its reason, begins with the same check-the-address wording.
            EXPECT_TRUE(failure->Render(texts).starts_with("Error!!! Check the Ip Address: "))
                << failure->Render(texts);
        }
    }
    EXPECT_EQ(Device_Address_Failure(Parse_Device_Address("000.0.0.0"), "000.0.0.0")->Render(texts),
              "Error!!! Check the Ip Address: 0.0.0.0 is not the address of one device: addresses 0.x.x.x, "
              "255.255.255.255 and 224.x.x.x to 239.x.x.x are refused");
}

}  // namespace
}  // namespace cs
