#include "comm/par_gen_check.h"

#include <functional>
#include <gtest/gtest.h>

#include "foundation/text_table.h"

namespace cs {
namespace {

// A set that passes every check: the new-project defaults with a poll time.
ParGen Valid() {
    ParGen p = New_ParGen();
    p.NTP_Poll_Time = "0";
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
        {&ParGen::Eth_Conn_Primary_DNS, 1951}, {&ParGen::Eth_Conn_Secondary_DNS, 1955},
        {&ParGen::IEC61850_Server_IP, 607},    {&ParGen::IEC61850_Server_SM, 611},
        {&ParGen::IEC61850_Server_GAT, 615},   {&ParGen::EtherNetIP_IP, 1638},
        {&ParGen::EtherNetIP_SM, 1642},        {&ParGen::EtherNetIP_GAT, 1646},
    };
    for (const Group& group : groups) {
        for (size_t i = 0; i < 4; ++i) {
            const std::string expected = "[" + std::to_string(group.firstText + static_cast<int>(i)) + "]";
            for (const char* bad : {"256", "-1", "", "a", "1.5", " 1", "1 ", "0x1", "99999999999999999999"}) {
                ParGen p = Valid();
                p.Eth_Conn_Enable_DNS = p.IEC61850_Server_EN_GAT = p.EtherNetIP_EN_GAT = true;
                (p.*group.octets)[i] = bad;
                EXPECT_EQ(Result(p), expected) << "'" << bad << "'";
            }
            for (const char* good : {"0", "255", "007", "+1", "-0"}) {
                ParGen p = Valid();
                p.Eth_Conn_Enable_DNS = p.IEC61850_Server_EN_GAT = p.EtherNetIP_EN_GAT = true;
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
        {&ParGen::IEC61850_Server_Port, "0", "passes"},
        {&ParGen::IEC61850_Server_Port, "9999", "passes"},
        {&ParGen::IEC61850_Server_Port, "10000", "[437]"},
        {&ParGen::IEC61850_Server_Port, "010000", "[437]"},
        {&ParGen::IEC61850_Server_Port, "10001", "passes"},
        {&ParGen::IEC61850_Server_Port, "65535", "passes"},
        {&ParGen::IEC61850_Server_Port, "65536", "[437]"},
        {&ParGen::IEC61850_Server_Port, "-1", "[437]"},
        {&ParGen::IEC61850_Server_Port, "", "[437]"},
        {&ParGen::IEC61850_Server_Name_Of_Server, "", "[1961]"},
        {&ParGen::IEC61850_Server_Name_Of_Server, "   ", "[1961]"},
        {&ParGen::IEC61850_Server_Name_Of_Server, "\t\r\n", "[1961]"},
        {&ParGen::IEC61850_Server_Name_Of_Server, "x", "passes"},
        {&ParGen::IEC61850_Server_Name_Of_Server, " x ", "passes"},
        {&ParGen::EtherNetIP_NB_Input, "0", "passes"},
        {&ParGen::EtherNetIP_NB_Input, "496", "passes"},
        {&ParGen::EtherNetIP_NB_Input, "497", "[1651]\"496\""},
        {&ParGen::EtherNetIP_NB_Input, "", "[1651]\"496\""},
        {&ParGen::EtherNetIP_NB_Output, "0", "passes"},
        {&ParGen::EtherNetIP_NB_Output, "496", "passes"},
        {&ParGen::EtherNetIP_NB_Output, "497", "[1652]\"496\""},
        {&ParGen::EtherNetIP_NB_Output, "-1", "[1652]\"496\""},
        {&ParGen::NTP_Poll_Time, "0", "passes"},
        {&ParGen::NTP_Poll_Time, "10000000", "passes"},
        {&ParGen::NTP_Poll_Time, "10000001", "[1921]"},
        {&ParGen::NTP_Poll_Time, "", "[1921]"},
        {&ParGen::NTP_Poll_Time, "1e3", "[1921]"},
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
    p.Eth_Conn_Enable_DNS = p.IEC61850_Server_EN_GAT = p.EtherNetIP_EN_GAT = true;
    for (Octets* octets :
         {&p.Eth_Conn_Primary_DNS, &p.Eth_Conn_Secondary_DNS, &p.IEC61850_Server_IP, &p.IEC61850_Server_SM,
          &p.IEC61850_Server_GAT, &p.EtherNetIP_IP, &p.EtherNetIP_SM, &p.EtherNetIP_GAT})
        octets->fill("x");
    p.IEC61850_Server_Port = p.EtherNetIP_NB_Input = p.EtherNetIP_NB_Output = p.NTP_Poll_Time = "x";
    p.IEC61850_Server_Name_Of_Server = " ";

    std::vector<std::pair<int, std::function<void()>>> order;
    const auto octets = [&order](Octets& address, int firstText) {
        for (size_t i = 0; i < 4; ++i)
            order.emplace_back(firstText + static_cast<int>(i), [&address, i] { address[i] = "1"; });
    };
    octets(p.Eth_Conn_Primary_DNS, 1951);
    octets(p.Eth_Conn_Secondary_DNS, 1955);
    octets(p.IEC61850_Server_IP, 607);
    octets(p.IEC61850_Server_SM, 611);
    octets(p.IEC61850_Server_GAT, 615);
    order.emplace_back(437, [&p] { p.IEC61850_Server_Port = "102"; });
    order.emplace_back(1961, [&p] { p.IEC61850_Server_Name_Of_Server = "N"; });
    octets(p.EtherNetIP_IP, 1638);
    octets(p.EtherNetIP_SM, 1642);
    octets(p.EtherNetIP_GAT, 1646);
    order.emplace_back(1651, [&p] { p.EtherNetIP_NB_Input = "1"; });
    order.emplace_back(1652, [&p] { p.EtherNetIP_NB_Output = "1"; });
    order.emplace_back(1921, [&p] { p.NTP_Poll_Time = "1"; });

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
    p.Eth_Conn_Primary_DNS = {"a", "b", "c", "d"};
    p.Eth_Conn_Secondary_DNS = {"", "", "", ""};
    p.IEC61850_Server_GAT = {"999", "999", "999", "999"};
    p.EtherNetIP_GAT = {"x", "x", "x", "x"};
    EXPECT_EQ(Result(p), "passes");
    p.Eth_Conn_Enable_DNS = true;
    EXPECT_EQ(Result(p), "[1951]");
}

TEST(ControlloDati, DnsComesFirstAndDhcpDoesNotSkipTheAddress) {
    ParGen p = Valid();
    p.Eth_Conn_Enable_DNS = true;
    p.Eth_Conn_Primary_DNS[1] = "256";
    p.IEC61850_Server_IP[0] = "300";
    EXPECT_EQ(Result(p), "[1952]");
    p.Eth_Conn_Enable_DNS = false;
    p.Eth_Conn_DHCP_Cable = true;
    EXPECT_EQ(Result(p), "[607]");
}

TEST(ControlloDati, OneByteTextsHoldOnlyCharactersTheDeviceCanStore) {
    const struct {
        std::string ParGen::*field;
        const char* name;
    } fields[] = {
        {&ParGen::IEC61850_Server_Password, "IEC61850_Server_Password"},
        {&ParGen::IEC61850_Server_Name_Of_Server, "IEC61850_Server_Name_Of_Server"},
        {&ParGen::Eth_Conn_Device_Name, "Eth_Conn_Device_Name"},
        {&ParGen::NTP_Server_URL, "NTP_Server_URL"},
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
    p.TLS_Server_Key_Password = "\u0100";  // stored as UTF-8
    EXPECT_EQ(Result(p), "passes");
}

TEST(ControlloDati, NumberBeyond32BitsIsNoNumber) {
    ParGen p = Valid();
    p.NTP_Poll_Time = "4294967297";  // its low 32 bits would be 1
    EXPECT_EQ(Result(p), "[1921]");
    EXPECT_EQ(ParGen_Integer("2147483647"), 2147483647);
    EXPECT_EQ(ParGen_Integer("-2147483648"), -2147483648LL);
    EXPECT_EQ(ParGen_Integer("2147483648"), std::nullopt);
}

TEST(ControlloDati, EnglishMessages) {
    TextTable table;
    table.Load_Default_Texts();
    ParGen p = Valid();
    p.EtherNetIP_NB_Input = "497";
    EXPECT_EQ(Controllo_Dati(p)->Render(table), "Error EtherNet/IP!! Number Byte Input must be between 0 and 496");
    EXPECT_EQ(Controllo_Dati(New_ParGen())->Render(table),
              "Error NTP!! Poll Time must be between 0 and 10000000 seconds");
}

}  // namespace
}  // namespace cs
