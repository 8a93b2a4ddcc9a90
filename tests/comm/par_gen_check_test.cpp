#include "comm/par_gen_check.h"

#include <functional>
#include <gtest/gtest.h>

#include "foundation/text_table.h"

namespace cs {
namespace {

// A set that passes every check: the new-project defaults with a poll time.
ParGen Valid() {
    ParGen p = New_ParGen();
    p.ntpPollTime = "0";
    return p;
}

std::string Result(const ParGen& p) {
    const std::optional<Message> message = Controllo_Dati(p);
    return message ? Describe(*message) : "passes";
}

TEST(ControlloDati, NewProjectIsRefusedForItsEmptyPollTime) {
    EXPECT_EQ(Result(New_ParGen()), "[1921]");
    EXPECT_EQ(Result(Valid()), "passes");
}

// Each octet of each checked address: values that are not 0..255 fail with that octet's text.
TEST(ControlloDati, OctetChecks) {
    struct Group {
        Octets ParGen::*octets;
        int firstText;
    };
    const Group groups[] = {
        {&ParGen::primaryDns, 1951},     {&ParGen::secondaryDns, 1955},      {&ParGen::serverAddress, 607},
        {&ParGen::serverMask, 611},      {&ParGen::serverGateway, 615},      {&ParGen::etherNetIpAddress, 1638},
        {&ParGen::etherNetIpMask, 1642}, {&ParGen::etherNetIpGateway, 1646},
    };
    for (const Group& group : groups) {
        for (size_t i = 0; i < 4; ++i) {
            const std::string expected = "[" + std::to_string(group.firstText + static_cast<int>(i)) + "]";
            for (const char* bad : {"256", "-1", "", "a", "1.5", " 1", "1 ", "0x1", "99999999999999999999"}) {
                ParGen p = Valid();
                p.dnsOn = p.serverGatewayOn = p.etherNetIpGatewayOn = true;
                (p.*group.octets)[i] = bad;
                EXPECT_EQ(Result(p), expected) << "'" << bad << "'";
            }
            for (const char* good : {"0", "255", "007", "+1", "-0"}) {
                ParGen p = Valid();
                p.dnsOn = p.serverGatewayOn = p.etherNetIpGatewayOn = true;
                (p.*group.octets)[i] = good;
                EXPECT_EQ(Result(p), "passes") << "'" << good << "'";
            }
        }
    }
}

TEST(ControlloDati, SingleValueBoundaries) {
    struct Case {
        std::string ParGen::*field;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {&ParGen::serverPort, "0", "passes"},
        {&ParGen::serverPort, "9999", "passes"},
        {&ParGen::serverPort, "10000", "[437]"},
        {&ParGen::serverPort, "010000", "[437]"},
        {&ParGen::serverPort, "10001", "passes"},
        {&ParGen::serverPort, "65535", "passes"},
        {&ParGen::serverPort, "65536", "[437]"},
        {&ParGen::serverPort, "-1", "[437]"},
        {&ParGen::serverPort, "", "[437]"},
        {&ParGen::serverName, "", "[1961]"},
        {&ParGen::serverName, "   ", "[1961]"},
        {&ParGen::serverName, "\t\r\n", "[1961]"},
        {&ParGen::serverName, "x", "passes"},
        {&ParGen::serverName, " x ", "passes"},
        {&ParGen::etherNetIpInputSize, "0", "passes"},
        {&ParGen::etherNetIpInputSize, "496", "passes"},
        {&ParGen::etherNetIpInputSize, "497", "[1651]\"496\""},
        {&ParGen::etherNetIpInputSize, "", "[1651]\"496\""},
        {&ParGen::etherNetIpOutputSize, "0", "passes"},
        {&ParGen::etherNetIpOutputSize, "496", "passes"},
        {&ParGen::etherNetIpOutputSize, "497", "[1652]\"496\""},
        {&ParGen::etherNetIpOutputSize, "-1", "[1652]\"496\""},
        {&ParGen::ntpPollTime, "0", "passes"},
        {&ParGen::ntpPollTime, "10000000", "passes"},
        {&ParGen::ntpPollTime, "10000001", "[1921]"},
        {&ParGen::ntpPollTime, "", "[1921]"},
        {&ParGen::ntpPollTime, "1e3", "[1921]"},
    };
    for (const Case& c : cases) {
        ParGen p = Valid();
        p.*c.field = c.value;
        EXPECT_EQ(Result(p), c.expected) << "'" << c.value << "'";
    }
}

// With every value bad, the checks report in their fixed order: mending each reported value in turn
// brings up the next check's message.
TEST(ControlloDati, ChecksRunInTheirFixedOrder) {
    ParGen p;
    p.dnsOn = p.serverGatewayOn = p.etherNetIpGatewayOn = true;
    for (Octets* octets : {&p.primaryDns, &p.secondaryDns, &p.serverAddress, &p.serverMask, &p.serverGateway,
                           &p.etherNetIpAddress, &p.etherNetIpMask, &p.etherNetIpGateway})
        octets->fill("x");
    p.serverPort = p.etherNetIpInputSize = p.etherNetIpOutputSize = p.ntpPollTime = "x";
    p.serverName = " ";

    std::vector<std::pair<int, std::function<void()>>> order;
    const auto octets = [&order](Octets& address, int firstText) {
        for (size_t i = 0; i < 4; ++i)
            order.emplace_back(firstText + static_cast<int>(i), [&address, i] { address[i] = "1"; });
    };
    octets(p.primaryDns, 1951);
    octets(p.secondaryDns, 1955);
    octets(p.serverAddress, 607);
    octets(p.serverMask, 611);
    octets(p.serverGateway, 615);
    order.emplace_back(437, [&p] { p.serverPort = "102"; });
    order.emplace_back(1961, [&p] { p.serverName = "N"; });
    octets(p.etherNetIpAddress, 1638);
    octets(p.etherNetIpMask, 1642);
    octets(p.etherNetIpGateway, 1646);
    order.emplace_back(1651, [&p] { p.etherNetIpInputSize = "1"; });
    order.emplace_back(1652, [&p] { p.etherNetIpOutputSize = "1"; });
    order.emplace_back(1921, [&p] { p.ntpPollTime = "1"; });

    for (const auto& [text, mend] : order) {
        const std::optional<Message> message = Controllo_Dati(p);
        ASSERT_TRUE(message) << "expected text " << text;
        ASSERT_FALSE(message->parts.empty());
        EXPECT_EQ(std::get<int>(message->parts.front()), text);
        mend();
    }
    EXPECT_EQ(Result(p), "passes");
}

TEST(ControlloDati, UncheckedBoxesSkipTheirOctets) {
    ParGen p = Valid();
    p.primaryDns = {"a", "b", "c", "d"};
    p.secondaryDns = {"", "", "", ""};
    p.serverGateway = {"999", "999", "999", "999"};
    p.etherNetIpGateway = {"x", "x", "x", "x"};
    EXPECT_EQ(Result(p), "passes");
    p.dnsOn = true;
    EXPECT_EQ(Result(p), "[1951]");
}

TEST(ControlloDati, DnsComesFirstAndDhcpDoesNotSkipTheAddress) {
    ParGen p = Valid();
    p.dnsOn = true;
    p.primaryDns[1] = "256";
    p.serverAddress[0] = "300";
    EXPECT_EQ(Result(p), "[1952]");
    p.dnsOn = false;
    p.dhcpOnCable = true;
    EXPECT_EQ(Result(p), "[607]");
}

TEST(ControlloDati, OneByteTextsHoldOnlyCharactersTheDeviceCanStore) {
    const struct {
        std::string ParGen::*field;
        const char* name;
    } fields[] = {
        {&ParGen::serverPassword, "IEC61850_Server_Password"},
        {&ParGen::serverName, "IEC61850_Server_Name_Of_Server"},
        {&ParGen::deviceName, "Eth_Conn_Device_Name"},
        {&ParGen::ntpServer, "NTP_Server_URL"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        for (const char* text : {"a\u0100", "\u0200", "\U0001F600"}) {
            ParGen p = Valid();
            p.*f.field = text;
            EXPECT_EQ(Controllo_Dati(p)->parts.at(3), Message::Part(std::string(f.name)));
        }
        ParGen p = Valid();
        p.*f.field = "caf\u00E9";
        EXPECT_EQ(Result(p), "passes");
    }
    ParGen p = Valid();
    p.tlsKeyPassword = "\u0100";  // stored as UTF-8
    EXPECT_EQ(Result(p), "passes");
}

TEST(ControlloDati, NumberBeyond32BitsIsNoNumber) {
    ParGen p = Valid();
    p.ntpPollTime = "4294967297";  // its low 32 bits would be 1
    EXPECT_EQ(Result(p), "[1921]");
    EXPECT_EQ(ParGen_Integer("2147483647"), 2147483647);
    EXPECT_EQ(ParGen_Integer("-2147483648"), -2147483648LL);
    EXPECT_EQ(ParGen_Integer("2147483648"), std::nullopt);
}

TEST(ControlloDati, EnglishMessages) {
    TextTable table;
    table.Load_Default_Texts();
    ParGen p = Valid();
    p.etherNetIpInputSize = "497";
    EXPECT_EQ(Controllo_Dati(p)->Render(table), "Error EtherNet/IP!! Number Byte Input must be between 0 and 496");
    EXPECT_EQ(Controllo_Dati(New_ParGen())->Render(table),
              "Error NTP!! Poll Time must be between 0 and 10000000 seconds");
}

}  // namespace
}  // namespace cs
