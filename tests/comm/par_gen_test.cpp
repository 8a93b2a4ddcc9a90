#include "comm/par_gen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

#include "comm/par_gen_fields.h"
#include "foundation/atomic_file.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

ParGen Parse(const std::string& xml) { return Parse_ParGen(xml, "ParGen.xml"); }

// Every value set to something no default has: leading zeros, blanks, non-ASCII, markup characters and
// line breaks of every kind.
ParGen Unusual_Values() {
    ParGen p;
    p.serverAddress = {"010", "", " 7", "300"};
    p.serverMask = {"a", "b", "c", "d"};
    p.serverGateway = {"1", "2", "3", "999"};
    p.serverPort = "0102";
    p.serverPassword = "pässwörd <&> \"'";
    p.serverName = "  Ünïcode  ";
    p.deviceName = "host-name\t";
    p.primaryDns = {"9", "9", "9", "9"};
    p.secondaryDns = {"1", "0", "0", "1"};
    p.tlsKey = "-----BEGIN PRIVATE KEY-----\r\nMIIE\r\n-----END PRIVATE KEY-----\r\n";
    p.tlsKeyPassword = " ";
    p.tlsServerCertificate = "line one\nline two\n\n  indented\n";
    p.tlsRootCertificate = "old mac\rbreaks\r\r";
    p.etherNetIpAddress = {"172", "16", "0", "200"};
    p.etherNetIpMask = {"255", "255", "0", "0"};
    p.etherNetIpGateway = {"172", "16", "0", "1"};
    p.etherNetIpInputSize = "0";
    p.etherNetIpOutputSize = "+12";
    p.ntpServer = "pool.ntp.example";
    p.ntpPollTime = "3600";
    return p;
}

void Set_All_Flags(ParGen& p, bool on) {
    p.serverGatewayOn = p.dhcpOnCable = p.dnsOn = on;
    p.tlsOn = p.tlsKnownCertsOnly = p.etherNetIpGatewayOn = on;
}

// The four elements of an address per line: left as written.
// clang-format off
const std::vector<std::string> kElementOrder = {
    "IEC61850_Server_IP1", "IEC61850_Server_IP2", "IEC61850_Server_IP3", "IEC61850_Server_IP4",
    "IEC61850_Server_SM1", "IEC61850_Server_SM2", "IEC61850_Server_SM3", "IEC61850_Server_SM4",
    "IEC61850_Server_GAT1", "IEC61850_Server_GAT2", "IEC61850_Server_GAT3", "IEC61850_Server_GAT4",
    "IEC61850_Server_EN_GAT", "IEC61850_Server_Port", "IEC61850_Server_Password", "IEC61850_Server_Name_Of_Server",
    "Eth_Conn_Device_Name", "Eth_Conn_DHCP_Cable", "Eth_Conn_DHCP_WiFi", "Eth_Conn_Enable_DNS",
    "Eth_Conn_Primary_DNS1", "Eth_Conn_Primary_DNS2", "Eth_Conn_Primary_DNS3", "Eth_Conn_Primary_DNS4",
    "Eth_Conn_Secondary_DNS1", "Eth_Conn_Secondary_DNS2", "Eth_Conn_Secondary_DNS3", "Eth_Conn_Secondary_DNS4",
    "TLS_Server_Enable", "TLS_Server_Key", "TLS_Server_Key_Password", "TLS_Server_Server_Certificate",
    "TLS_Server_Root_Certificate", "TLS_Server_Enable_Known_Cert",
    "EtherNetIP_IP1", "EtherNetIP_IP2", "EtherNetIP_IP3", "EtherNetIP_IP4",
    "EtherNetIP_SM1", "EtherNetIP_SM2", "EtherNetIP_SM3", "EtherNetIP_SM4",
    "EtherNetIP_GAT1", "EtherNetIP_GAT2", "EtherNetIP_GAT3", "EtherNetIP_GAT4",
    "EtherNetIP_EN_GAT", "EtherNetIP_NB_Input", "EtherNetIP_NB_Output", "NTP_Server_URL", "NTP_Poll_Time"};
// clang-format on

TEST(ParGen, NewProjectDefaults) {
    test::TempDir dir;
    const ParGen p = Load_ParGen(dir / "ParGen.xml");
    EXPECT_EQ(p, New_ParGen());
    EXPECT_EQ(p.serverAddress, (Octets{"192", "168", "0", "10"}));
    EXPECT_EQ(p.serverMask, (Octets{"255", "255", "255", "0"}));
    EXPECT_EQ(p.serverGateway, (Octets{"192", "168", "0", "1"}));
    EXPECT_FALSE(p.serverGatewayOn);
    EXPECT_EQ(p.serverPort, "102");
    EXPECT_EQ(p.serverName, "Gateway");
    EXPECT_FALSE(p.dnsOn);
    EXPECT_EQ(p.primaryDns, (Octets{"8", "8", "8", "8"}));
    EXPECT_EQ(p.secondaryDns, (Octets{"8", "8", "8", "8"}));
    EXPECT_FALSE(p.tlsOn);
    EXPECT_EQ(p.tlsKey, "");
    EXPECT_EQ(p.etherNetIpAddress, (Octets{"192", "168", "0", "5"}));
    EXPECT_EQ(p.etherNetIpMask, (Octets{"255", "255", "255", "0"}));
    EXPECT_EQ(p.etherNetIpGateway, (Octets{"192", "168", "0", "1"}));
    EXPECT_FALSE(p.etherNetIpGatewayOn);
    EXPECT_EQ(p.etherNetIpInputSize, "496");
    EXPECT_EQ(p.etherNetIpOutputSize, "496");
    EXPECT_EQ(p.ntpServer, "");
    EXPECT_EQ(p.ntpPollTime, "");
}

TEST(ParGen, MissingElementsTakeTheirDefaultsAndSecondaryDnsIs8844) {
    EXPECT_EQ(Parse("<Par_Gen/>"), ParGen{});
    EXPECT_EQ(ParGen{}.secondaryDns, (Octets{"8", "8", "4", "4"}));
    // Only the last two secondary octets missing.
    const ParGen p = Parse(
        "<Par_Gen><Eth_Conn_Secondary_DNS1>1</Eth_Conn_Secondary_DNS1>"
        "<Eth_Conn_Secondary_DNS2>2</Eth_Conn_Secondary_DNS2></Par_Gen>");
    EXPECT_EQ(p.secondaryDns, (Octets{"1", "2", "4", "4"}));
}

TEST(ParGen, FirstElementIsTheRootWhateverComesBeforeIt) {
    const std::string body = "<IEC61850_Server_Port>7</IEC61850_Server_Port>";
    EXPECT_EQ(Parse("<Other>" + body + "</Other>").serverPort, "7");
    for (const std::string prolog : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "<!--x-->", "<?pi?>"})
        EXPECT_EQ(Parse(prolog + "<Par_Gen>" + body + "</Par_Gen>").serverPort, "7") << prolog;
    EXPECT_EQ(Parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Par_Gen><Eth_Conn_Device_Name>\xE9"
                    "</Eth_Conn_Device_Name></Par_Gen>")
                  .deviceName,
              "\u00E9");
}

TEST(ParGen, EveryValueSurvivesSaveAndLoadExactly) {
    test::TempDir dir;
    for (const bool flags : {true, false}) {
        ParGen saved = Unusual_Values();
        Set_All_Flags(saved, flags);
        Save_ParGen(saved, dir / "ParGen.xml");
        EXPECT_EQ(Load_ParGen(dir / "ParGen.xml"), saved) << test::Read_File(dir / "ParGen.xml");
    }
}

TEST(ParGen, SavedDocumentLayout) {
    ParGen p = New_ParGen();
    p.tlsKey = "a\r\nb";
    p.dhcpOnCable = true;
    const std::string xml = ParGen_To_Xml(p);
    EXPECT_EQ(xml.rfind("<Par_Gen><IEC61850_Server_IP1>192</IEC61850_Server_IP1>", 0), 0u) << xml;
    EXPECT_TRUE(xml.ends_with("</NTP_Poll_Time></Par_Gen><!--SW_VERSION = 1.000-->") ||
                xml.ends_with("<NTP_Poll_Time/></Par_Gen><!--SW_VERSION = 1.000-->"))
        << xml;
    EXPECT_EQ(xml.find('\n'), xml.find("a&#13;\nb") + 6) << "the only line break is the key's";
    EXPECT_NE(xml.find("<Eth_Conn_DHCP_Cable>1</Eth_Conn_DHCP_Cable><Eth_Conn_DHCP_WiFi>0</Eth_Conn_DHCP_WiFi>"),
              std::string::npos);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_comments));
    std::vector<std::string> names;
    for (const pugi::xml_node& element : doc.first_child().children()) {
        names.push_back(element.name());
        EXPECT_FALSE(element.first_attribute());
    }
    EXPECT_EQ(names, kElementOrder);
    EXPECT_EQ(doc.first_child().next_sibling().type(), pugi::node_comment);
    EXPECT_FALSE(doc.first_child().next_sibling().next_sibling());
}

// A row copied and half edited would give two controls or two elements one name, or two rows one member.
TEST(ParGen, FieldTableNamesEachControlElementAndMemberOnce) {
    std::set<std::string> controls;
    std::set<std::string> elements;
    std::vector<ParGenMember> members;
    for (const ParGenField& field : ParGen_Fields()) {
        SCOPED_TRACE(field.object);
        for (const std::string& name : Element_Names(field.object, field.editor))
            EXPECT_TRUE(controls.insert(name).second) << name;
        if (field.label) {
            EXPECT_TRUE(controls.insert(field.label).second) << field.label;
        }
        for (const char* names : {field.element, field.older})
            for (const std::string& name : Element_Names(names, field.editor))
                EXPECT_TRUE(elements.insert(name).second) << name;
        EXPECT_EQ(field.Stored(), !std::holds_alternative<std::monostate>(field.member));
        if (field.Stored()) {
            EXPECT_EQ(std::count(members.begin(), members.end(), field.member), 0);
            members.push_back(field.member);
        }
    }
    EXPECT_EQ(members.size(), 27u) << "51 values: eight addresses of four and 19 single values";
}

TEST(ParGen, OlderNamesAreReadAndSavedUnderTheCurrentNames) {
    test::TempDir dir;
    std::filesystem::copy_file(std::filesystem::path(CS_TEST_DATA) / "older_version.xml", dir / "ParGen.xml");
    const ParGen p = Load_ParGen(dir / "ParGen.xml");
    EXPECT_EQ(p.serverAddress, (Octets{"10", "1", "2", "3"}));
    EXPECT_EQ(p.serverMask, (Octets{"255", "255", "0", "0"}));
    EXPECT_EQ(p.serverGateway, (Octets{"10", "1", "0", "254"}));
    EXPECT_TRUE(p.serverGatewayOn);
    EXPECT_TRUE(p.dnsOn);
    EXPECT_EQ(p.primaryDns, (Octets{"1", "1", "1", "1"}));
    EXPECT_EQ(p.secondaryDns, (Octets{"8", "8", "4", "4"}));

    Save_ParGen(p, dir / "ParGen.xml");
    const std::string xml = test::Read_File(dir / "ParGen.xml");
    for (const char* older : {"Ethernet_", "IEC61850_Server_DNS", "IEC61850_Server_EN_DNS"})
        EXPECT_EQ(xml.find(older), std::string::npos) << older;
    EXPECT_EQ(Load_ParGen(dir / "ParGen.xml"), p);
}

TEST(ParGen, CurrentNameWinsOverTheOlderOne) {
    const ParGen p = Parse(
        "<Par_Gen><IEC61850_Server_DNS1>1</IEC61850_Server_DNS1><Eth_Conn_Primary_DNS1>2</Eth_Conn_Primary_DNS1>"
        "<Eth_Conn_Enable_DNS>0</Eth_Conn_Enable_DNS><IEC61850_Server_EN_DNS>1</IEC61850_Server_EN_DNS>"
        "<IEC61850_Server_DNS2>5</IEC61850_Server_DNS2>"
        "<Ethernet_IP1>1</Ethernet_IP1><IEC61850_Server_IP1>2</IEC61850_Server_IP1></Par_Gen>");
    EXPECT_EQ(p.primaryDns, (Octets{"2", "5", "8", "8"}));
    EXPECT_FALSE(p.dnsOn);
    EXPECT_EQ(p.serverAddress[0], "2");
}

TEST(ParGen, FlagDecoding) {
    struct Case {
        const char* element;
        const char* text;
        bool on;
    };
    const Case cases[] = {
        {"IEC61850_Server_EN_GAT", "1", true},
        {"IEC61850_Server_EN_GAT", "01", false},
        {"IEC61850_Server_EN_GAT", "true", false},
        {"IEC61850_Server_EN_GAT", "Y", false},
        {"IEC61850_Server_EN_GAT", " 1", false},
        {"Eth_Conn_DHCP_Cable", "1", true},
        {"TLS_Server_Enable", "1", true},
        {"TLS_Server_Enable", "01", true},
        {"TLS_Server_Enable", "+1", true},
        {"TLS_Server_Enable", "2", false},
        {"TLS_Server_Enable", "true", false},
        {"TLS_Server_Enable", "", false},
        {"TLS_Server_Enable", " 1", false},
        {"TLS_Server_Enable_Known_Cert", "001", true},
        {"TLS_Server_Enable_Known_Cert", "-1", false},
    };
    for (const Case& c : cases) {
        const std::string name = c.element;
        const ParGen p = Parse("<Par_Gen><" + name + ">" + c.text + "</" + name + "></Par_Gen>");
        const bool value = name == "IEC61850_Server_EN_GAT" ? p.serverGatewayOn
                           : name == "Eth_Conn_DHCP_Cable"  ? p.dhcpOnCable
                           : name == "TLS_Server_Enable"    ? p.tlsOn
                                                            : p.tlsKnownCertsOnly;
        EXPECT_EQ(value, c.on) << name << " = '" << c.text << "'";
    }
}

TEST(ParGen, WiFiDhcpIsNeverReadAndWrittenOff) {
    const ParGen p = Parse("<Par_Gen><Eth_Conn_DHCP_WiFi>1</Eth_Conn_DHCP_WiFi></Par_Gen>");
    EXPECT_FALSE(p.dhcpOnWiFi);
    EXPECT_NE(ParGen_To_Xml(p).find("<Eth_Conn_DHCP_WiFi>0</Eth_Conn_DHCP_WiFi>"), std::string::npos);
}

TEST(ParGen, ElementLookupRules) {
    const ParGen p = Parse(
        "<Par_Gen>"
        "<IEC61850_Server_Port>1</IEC61850_Server_Port><IEC61850_Server_Port>2</IEC61850_Server_Port>"  // first counts
        "<ntp_poll_time>5</ntp_poll_time>"                                                              // case differs
        "<IEC61850_Server_IP1><x>1</x></IEC61850_Server_IP1><Ethernet_IP1>11</Ethernet_IP1>"  // not plain text
        "<IEC61850_Server_Name_Of_Server/>"                                                   // empty
        "<EtherNetIP_NB_Input> </EtherNetIP_NB_Input>"                                        // blank kept
        "<EtherNetIP_IP1>300</EtherNetIP_IP1>"                                                // no range check
        "<Unknown>9</Unknown>"
        "</Par_Gen>");
    EXPECT_EQ(p.serverPort, "1");
    EXPECT_EQ(p.ntpPollTime, "");
    EXPECT_EQ(p.serverAddress[0], "11");
    EXPECT_EQ(p.serverName, "");
    EXPECT_EQ(p.etherNetIpInputSize, " ");
    EXPECT_EQ(p.etherNetIpAddress[0], "300");
    EXPECT_EQ(ParGen_To_Xml(p).find("Unknown"), std::string::npos);
}

TEST(ParGen, LineBreaksWrittenByOtherToolsLoadAsLineFeeds) {
    // A raw CR LF in a file is a line feed to every XML reader; only a character reference keeps the CR.
    const ParGen p = Parse("<Par_Gen><TLS_Server_Key>a\r\nb&#13;\nc</TLS_Server_Key></Par_Gen>");
    EXPECT_EQ(p.tlsKey, "a\nb\r\nc");
}

TEST(ParGen, IllFormedFileNamesFileAndReason) {
    test::TempDir dir;
    test::Write_File(dir / "ParGen.xml", "<Par_Gen>\n<IEC61850_Server_Port>1</Par_Gen>");
    try {
        Load_ParGen(dir / "ParGen.xml");
        FAIL();
    } catch (const UserError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find((dir / "ParGen.xml").string()), std::string::npos) << message;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    }
}

TEST(ParGen, FailedWriteKeepsThePreviousFile) {
    test::TempDir dir;
    EXPECT_THROW(Save_ParGen(ParGen{}, dir / "gone" / "ParGen.xml"), UserError);
    Save_ParGen(ParGen{}, dir / "ParGen.xml");
    const std::string before = test::Read_File(dir / "ParGen.xml");
    Set_Write_Limit_For_Tests(10);
    EXPECT_THROW(Save_ParGen(Unusual_Values(), dir / "ParGen.xml"), UserError);
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(test::Read_File(dir / "ParGen.xml"), before);
}

}  // namespace
}  // namespace cs
