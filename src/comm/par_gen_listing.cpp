#include "comm/par_gen_listing.h"

namespace cs {
namespace {

std::string Address(const Octets& octets) { return octets[0] + "." + octets[1] + "." + octets[2] + "." + octets[3]; }

ParGenListedValue Secret(int caption, const std::string& value) {
    return {caption, value.empty() ? std::string() : std::string(kMaskedValue), true};
}

}  // namespace

std::string Long_Text_Summary(const std::string& text) {
    if (text.empty()) return {};
    std::string first = text.substr(0, text.find_first_of("\r\n"));
    if (first.size() > 64) first = first.substr(0, 64) + "…";
    return first + " (" + std::to_string(text.size()) + " bytes)";
}

std::vector<ParGenListedPanel> List_ParGen(const ParGen& p, const std::string& yes, const std::string& no) {
    const auto flag = [&](bool value) { return value ? yes : no; };
    return {
        {1932,
         {{1933, p.Eth_Conn_Device_Name},
          {1935, flag(p.Eth_Conn_DHCP_Cable)},
          {1939, flag(p.Eth_Conn_Enable_DNS)},
          {1941, Address(p.Eth_Conn_Primary_DNS)},
          {1946, Address(p.Eth_Conn_Secondary_DNS)}}},
        {406,
         {{591, Address(p.IEC61850_Server_IP)},
          {596, Address(p.IEC61850_Server_SM)},
          {601, flag(p.IEC61850_Server_EN_GAT) + ", " + Address(p.IEC61850_Server_GAT)},
          {407, p.IEC61850_Server_Port},
          Secret(409, p.IEC61850_Server_Password),
          {1959, p.IEC61850_Server_Name_Of_Server}}},
        {411,
         {{412, flag(p.TLS_Server_Enable)},
          Secret(414, p.TLS_Server_Key),
          Secret(416, p.TLS_Server_Key_Password),
          {418, Long_Text_Summary(p.TLS_Server_Server_Certificate)},
          {420, Long_Text_Summary(p.TLS_Server_Root_Certificate)},
          {422, flag(p.TLS_Server_Enable_Known_Cert)}}},
        {1612,
         {{1613, Address(p.EtherNetIP_IP)},
          {1618, Address(p.EtherNetIP_SM)},
          {1623, flag(p.EtherNetIP_EN_GAT) + ", " + Address(p.EtherNetIP_GAT)},
          {1631, p.EtherNetIP_NB_Input},
          {1633, p.EtherNetIP_NB_Output}}},
        {1916, {{1917, p.NTP_Server_URL}, {1919, p.NTP_Poll_Time}}},
    };
}

}  // namespace cs
