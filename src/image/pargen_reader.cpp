#include "image/pargen_reader.h"

#include "comm/par_gen.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

// A number of the file as the device gets it: the text read by ParGen_Integer; when it is no number,
// the element's default (the value of a missing element), and when that is none either, the compiler's
// own fallback.
int64_t Number(const std::string& text, const std::string& defaultText, int64_t fallback = 0) {
    if (const std::optional<int32_t> value = ParGen_Integer(text)) return *value;
    return ParGen_Integer(defaultText).value_or(fallback);
}

// Each octet keeps the low 8 bits of its number.
IPv4 Address(const Octets& octets, const Octets& defaults) {
    IPv4 address{};
    for (size_t i = 0; i < address.size(); ++i) address[i] = static_cast<uint8_t>(Number(octets[i], defaults[i]));
    return address;
}

constexpr IPv4 kNoGateway{255, 255, 255, 255};

}  // namespace

void Read_ParGen(const std::filesystem::path& file, TParam_Bank& bank1, std::string& ntpServerName, TIEC61850& block) {
    if (!Project_File_Exists(file)) return;  // a missing file gives the defaults
    // The window's reading: element names, older names, defaults and the text of an element are those
    // of Load_ParGen, so the device gets what the window shows.
    const ParGen p = Load_ParGen(file);
    const ParGen d;  // the values of missing elements

    bank1.IEC61850_Server_IP = Address(p.IEC61850_Server_IP, d.IEC61850_Server_IP);
    bank1.IEC61850_Server_SM = Address(p.IEC61850_Server_SM, d.IEC61850_Server_SM);
    bank1.IEC61850_Server_GAT =
        p.IEC61850_Server_EN_GAT ? Address(p.IEC61850_Server_GAT, d.IEC61850_Server_GAT) : kNoGateway;
    block.port = static_cast<uint16_t>(Number(p.IEC61850_Server_Port, d.IEC61850_Server_Port));
    block.Password = One_Byte_Text(p.IEC61850_Server_Password);
    bank1.Server_Name = One_Byte_Text(p.IEC61850_Server_Name_Of_Server);
    bank1.Host_Name = One_Byte_Text(p.Eth_Conn_Device_Name);
    bank1.DHCP_Cable = p.Eth_Conn_DHCP_Cable;
    bank1.Primary_DNS = p.Eth_Conn_Enable_DNS ? Address(p.Eth_Conn_Primary_DNS, d.Eth_Conn_Primary_DNS) : IPv4{};
    bank1.Secondary_DNS = p.Eth_Conn_Enable_DNS ? Address(p.Eth_Conn_Secondary_DNS, d.Eth_Conn_Secondary_DNS) : IPv4{};

    TTLS_Bank& tls = block.TLS_Data;
    block.TLS_Enable = p.TLS_Server_Enable ? 1 : 0;
    tls.key = p.TLS_Server_Key;
    tls.Key_Password = p.TLS_Server_Key_Password;
    tls.Server_Cert.Certificate = p.TLS_Server_Server_Certificate;
    tls.Root_Cert.Certificate = p.TLS_Server_Root_Certificate;
    tls.Known_Cert_En = p.TLS_Server_Enable_Known_Cert ? 1 : 0;

    bank1.EtherNetIP_IP = Address(p.EtherNetIP_IP, d.EtherNetIP_IP);
    bank1.EtherNetIP_SM = Address(p.EtherNetIP_SM, d.EtherNetIP_SM);
    bank1.EtherNetIP_GAT = p.EtherNetIP_EN_GAT ? Address(p.EtherNetIP_GAT, d.EtherNetIP_GAT) : kNoGateway;
    bank1.EtherNetIP_NB_Input = static_cast<uint32_t>(Number(p.EtherNetIP_NB_Input, d.EtherNetIP_NB_Input));
    bank1.EtherNetIP_NB_Output = static_cast<uint32_t>(Number(p.EtherNetIP_NB_Output, d.EtherNetIP_NB_Output));
    ntpServerName = One_Byte_Text(p.NTP_Server_URL);
    bank1.NTP_Poll_Time = static_cast<uint32_t>(Number(p.NTP_Poll_Time, d.NTP_Poll_Time, 1000));
    bank1.Has_Version = true;
}

}  // namespace cs
