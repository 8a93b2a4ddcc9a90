/*
 * Holds the single constant table that the reader, the writer, the checks, the listing and the
 * window all iterate over, plus small lookups into it. The rows are in ParGen.xml file order, and
 * each row says how its field is shown, stored, read and checked. A member pointer held in a
 * variant ties a row to its ParGen value; the one shown-only row has no member and no element.
 * Every address row expands to four element names, and older names are tried only for the rows
 * that give one. Window order differs from file order: it is derived from panel and row by
 * ParGen_Window_Order, not from the position of a row in the array.
 */
#include "comm/par_gen_fields.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace cs {
namespace {

using E = ParGenEditor;
using P = ParGenPanel;
using namespace field_trait;
namespace tls = tls_panel_row;

// The 51 values of ParGen.xml in file order (an address is one row of four values), and the one field of
// the window that is not stored.
// One field per row reads as a table: left as written.
// clang-format off
constexpr ParGenField kFields[] = {
    {.object = "E_IEC61850_Server_IP", .label = "L_IEC61850_Server_IP", .panel = P::IEC61850_Server, .row = 0,
     .editor = E::Dotted_Address, .caption = 591, .hint = 592, .element = "IEC61850_Server_IP",
     .member = &ParGen::serverAddress, .older = "Ethernet_IP", .initial = "192.168.0.10", .failure = 607},
    {.object = "E_IEC61850_Server_SM", .label = "L_IEC61850_Server_SM", .panel = P::IEC61850_Server, .row = 1,
     .editor = E::Dotted_Address, .caption = 596, .hint = 597, .element = "IEC61850_Server_SM",
     .member = &ParGen::serverMask, .older = "Ethernet_SM", .initial = "255.255.255.0", .failure = 611},
    {.object = "E_IEC61850_Server_GAT", .panel = P::IEC61850_Server, .row = 2, .editor = E::Dotted_Address, .hint = 603,
     .element = "IEC61850_Server_GAT", .member = &ParGen::serverGateway, .older = "Ethernet_GAT",
     .initial = "192.168.0.1", .failure = 615},
    {.object = "CB_IEC61850_Server_En_GAT", .panel = P::IEC61850_Server, .row = 2, .editor = E::Check, .caption = 601,
     .hint = 602, .element = "IEC61850_Server_EN_GAT", .member = &ParGen::serverGatewayOn, .older = "Ethernet_EN_GAT",
     .traits = kNoChange},
    {.object = "E_IEC61850_Server_Port", .label = "L_IEC61850_Server_Port", .panel = P::IEC61850_Server, .row = 3,
     .caption = 407, .hint = 408, .element = "IEC61850_Server_Port", .member = &ParGen::serverPort, .initial = "102",
     .failure = 437},
    {.object = "E_IEC61850_Server_Password", .label = "L_IEC61850_Server_Password", .panel = P::IEC61850_Server,
     .row = 4, .caption = 409, .hint = 410, .element = "IEC61850_Server_Password", .member = &ParGen::serverPassword,
     .traits = kOneByte | kSecret},
    {.object = "E_IEC61850_Name_of_Server", .label = "L_IEC61850_Name_of_Server", .panel = P::IEC61850_Server, .row = 5,
     .maxLength = 15, .caption = 1959, .hint = 1960, .element = "IEC61850_Server_Name_Of_Server",
     .member = &ParGen::serverName, .initial = "Gateway", .failure = 1961, .traits = kOneByte},

    {.object = "E_EthConn_Device_Name", .label = "L_EthConn_Device_Name", .panel = P::Ethernet_Connection, .row = 0,
     .maxLength = 31, .caption = 1933, .hint = 1934, .element = "Eth_Conn_Device_Name", .member = &ParGen::deviceName,
     .traits = kOneByte},
    {.object = "CB_EthConn_En_DHCP_Cable", .panel = P::Ethernet_Connection, .row = 1, .editor = E::Check,
     .caption = 1935, .hint = 1936, .element = "Eth_Conn_DHCP_Cable", .member = &ParGen::dhcpOnCable,
     .traits = kRelayout},
    {.object = "CB_EthConn_En_DHCP_WiFi", .panel = P::Ethernet_Connection, .row = 2, .editor = E::Check,
     .caption = 1937, .hint = 1938, .element = "Eth_Conn_DHCP_WiFi", .member = &ParGen::dhcpOnWiFi,
     .reading = ParGenReading::Unread, .traits = kRelayout | kAlwaysOff},
    {.object = "CB_EthConn_Enable_DNS", .panel = P::Ethernet_Connection, .row = 3, .editor = E::Check, .caption = 1939,
     .hint = 1940, .element = "Eth_Conn_Enable_DNS", .member = &ParGen::dnsOn, .older = "IEC61850_Server_EN_DNS"},
    {.object = "E_EthConn_Pri_DNS_IP", .label = "L_EthConn_Primary_DNS", .panel = P::Ethernet_Connection, .row = 4,
     .editor = E::Dotted_Address, .caption = 1941, .hint = 1942, .element = "Eth_Conn_Primary_DNS",
     .member = &ParGen::primaryDns, .older = "IEC61850_Server_DNS", .initial = "8.8.8.8", .failure = 1951},
    {.object = "E_EthConn_Sec_DNS_IP", .label = "L_EthConn_Secondary_DNS", .panel = P::Ethernet_Connection, .row = 5,
     .editor = E::Dotted_Address, .caption = 1946, .hint = 1947, .element = "Eth_Conn_Secondary_DNS",
     .member = &ParGen::secondaryDns, .initial = "8.8.4.4", .failure = 1955},

    {.object = "CB_TLS_Server_Enable", .panel = P::TLS_Server, .row = tls::kEnable, .editor = E::Check, .caption = 412,
     .hint = 413, .element = "TLS_Server_Enable", .member = &ParGen::tlsOn, .reading = ParGenReading::Integer,
     .traits = kRelayout},
    {.object = "E_TLS_Server_Key", .label = "L_TLS_Server_Key", .panel = P::TLS_Server, .row = tls::kKey,
     .editor = E::Long_Text, .caption = 414, .hint = 415, .element = "TLS_Server_Key", .member = &ParGen::tlsKey,
     .traits = kSecret},
    {.object = "E_TLS_Server_Key_Pass", .label = "L_TLS_Server_Key_Pass", .panel = P::TLS_Server,
     .row = tls::kKeyPassword, .caption = 416, .hint = 417, .element = "TLS_Server_Key_Password",
     .member = &ParGen::tlsKeyPassword, .traits = kSecret},
    {.object = "E_TLS_Server_Server_Cert", .label = "L_TLS_Server_Server_Cert", .panel = P::TLS_Server,
     .row = tls::kServerCert, .editor = E::Long_Text, .caption = 418, .hint = 419,
     .element = "TLS_Server_Server_Certificate", .member = &ParGen::tlsServerCertificate},
    {.object = "E_TLS_Server_Root_Cert", .label = "L_TLS_Server_Root_Cert", .panel = P::TLS_Server,
     .row = tls::kRootCert, .editor = E::Long_Text, .caption = 420, .hint = 421,
     .element = "TLS_Server_Root_Certificate", .member = &ParGen::tlsRootCertificate},
    {.object = "CB_TLS_Server_En_Known_Cert", .panel = P::TLS_Server, .row = tls::kKnownCert, .editor = E::Check,
     .caption = 422, .hint = 423, .element = "TLS_Server_Enable_Known_Cert", .member = &ParGen::tlsKnownCertsOnly,
     .reading = ParGenReading::Integer},

    {.object = "E_EtherNetIP_IP", .label = "L_EtherNetIP_IP", .panel = P::EtherNetIP, .row = 0,
     .editor = E::Dotted_Address, .caption = 1613, .hint = 1614, .element = "EtherNetIP_IP",
     .member = &ParGen::etherNetIpAddress, .initial = "192.168.0.5", .failure = 1638},
    {.object = "E_EtherNetIP_SM", .label = "L_EtherNetIP_SM", .panel = P::EtherNetIP, .row = 1,
     .editor = E::Dotted_Address, .caption = 1618, .hint = 1619, .element = "EtherNetIP_SM",
     .member = &ParGen::etherNetIpMask, .initial = "255.255.255.0", .failure = 1642},
    {.object = "E_EtherNetIP_GAT", .panel = P::EtherNetIP, .row = 2, .editor = E::Dotted_Address, .hint = 1625,
     .element = "EtherNetIP_GAT", .member = &ParGen::etherNetIpGateway, .initial = "192.168.0.1", .failure = 1646},
    {.object = "CB_EtherNetIP_GAT", .panel = P::EtherNetIP, .row = 2, .editor = E::Check, .caption = 1623, .hint = 1624,
     .element = "EtherNetIP_EN_GAT", .member = &ParGen::etherNetIpGatewayOn},
    // The tunnelling port is fixed by the device: shown, never stored.
    {.object = "E_EtherNetIP_TunnelPort", .label = "L_EtherNetIP_TunnelPort", .panel = P::EtherNetIP, .row = 3,
     .caption = 1629, .hint = 1630, .initial = "44818"},
    {.object = "E_EtherNetIP_NByte_In", .label = "L_EtherNetIP_NByte_In", .panel = P::EtherNetIP, .row = 4,
     .caption = 1631, .hint = 1632, .element = "EtherNetIP_NB_Input", .member = &ParGen::etherNetIpInputSize,
     .initial = "496", .failure = 1651},
    {.object = "E_EtherNetIP_NByte_Out", .label = "L_EtherNetIP_NByte_Out", .panel = P::EtherNetIP, .row = 5,
     .caption = 1633, .hint = 1634, .element = "EtherNetIP_NB_Output", .member = &ParGen::etherNetIpOutputSize,
     .initial = "496", .failure = 1652},

    {.object = "E_NTP_Server_URL", .label = "L_NTP_Server_URL", .panel = P::NTP, .row = 0, .caption = 1917,
     .hint = 1918, .element = "NTP_Server_URL", .member = &ParGen::ntpServer, .traits = kOneByte},
    {.object = "E_NTP_Poll_Time", .label = "L_NTP_Poll_Time", .panel = P::NTP, .row = 1, .caption = 1919, .hint = 1920,
     .element = "NTP_Poll_Time", .member = &ParGen::ntpPollTime, .failure = 1921},
};
// clang-format on

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const ParGenField> ParGen_Fields() { return kFields; }

// Variants compare equal only when they hold the same alternative and the same member pointer. A
// std::monostate argument finds the tunnelling port row, the only row without a member.
const ParGenField& ParGen_Field(const ParGenMember& member) {
    // This is a linear search over the table; the first matching row wins.
    for (const ParGenField& field : kFields)
        if (field.member == member) return field;
    // This is reached only for a member that no row names.
    throw std::logic_error("a ParGen member without its field");
}

// Builds pointers into the static table, so the result never dangles.
std::vector<const ParGenField*> ParGen_Window_Order() {
    std::vector<const ParGenField*> order;
    for (const ParGenField& field : kFields) order.push_back(&field);
    // stable_sort keeps file order among rows with equal keys. The key sorts by panel enum value,
    // which puts Ethernet_Connection first even though its rows come second in the file.
    std::stable_sort(order.begin(), order.end(), [](const ParGenField* a, const ParGenField* b) {
        // A box has key false and sorts before the other fields of its row. For example, IEC61850
        // row 2 holds CB_IEC61850_Server_En_GAT and then E_IEC61850_Server_GAT. The listing relies
        // on this order when it merges them into one line.
        const auto key = [](const ParGenField* f) {
            return std::tuple(f->panel, f->row, f->editor != ParGenEditor::Check);
        };
        return key(a) < key(b);
    });
    return order;
}

// Both the reader and the writer call this with element and, for the reader, with older. A null
// older gives no names, so From_Root's i < olderNames.size() test skips the fallback.
std::vector<std::string> Element_Names(const char* name, ParGenEditor editor) {
    // A shown-only row has a null element, so it gets no elements to read or write.
    if (!name) return {};
    if (editor != ParGenEditor::Dotted_Address) return {name};
    // For example, "IEC61850_Server_IP" becomes IEC61850_Server_IP1 to IEC61850_Server_IP4, with
    // the leftmost octet first, matching Octets.
    return {std::string(name) + "1", std::string(name) + "2", std::string(name) + "3", std::string(name) + "4"};
}

}  // namespace cs
