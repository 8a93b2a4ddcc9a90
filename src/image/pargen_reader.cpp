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

    bank1.Server_Address = Address(p.serverAddress, d.serverAddress);
    bank1.Server_Mask = Address(p.serverMask, d.serverMask);
    bank1.Server_Gateway = p.serverGatewayOn ? Address(p.serverGateway, d.serverGateway) : kNoGateway;
    block.port = static_cast<uint16_t>(Number(p.serverPort, d.serverPort));
    block.Password = One_Byte_Text(p.serverPassword);
    bank1.Server_Name = One_Byte_Text(p.serverName);
    bank1.Host_Name = One_Byte_Text(p.deviceName);
    bank1.DHCP_Cable = p.dhcpOnCable;
    bank1.Primary_DNS = p.dnsOn ? Address(p.primaryDns, d.primaryDns) : IPv4{};
    bank1.Secondary_DNS = p.dnsOn ? Address(p.secondaryDns, d.secondaryDns) : IPv4{};

    TTLS_Bank& tls = block.TLS_Data;
    block.TLS_Enable = p.tlsOn ? 1 : 0;
    tls.key = p.tlsKey;
    tls.Key_Password = p.tlsKeyPassword;
    tls.Server_Cert.Certificate = p.tlsServerCertificate;
    tls.Root_Cert.Certificate = p.tlsRootCertificate;
    tls.Known_Cert_En = p.tlsKnownCertsOnly ? 1 : 0;

    bank1.EtherNetIP_Address = Address(p.etherNetIpAddress, d.etherNetIpAddress);
    bank1.EtherNetIP_Mask = Address(p.etherNetIpMask, d.etherNetIpMask);
    bank1.EtherNetIP_Gateway = p.etherNetIpGatewayOn ? Address(p.etherNetIpGateway, d.etherNetIpGateway) : kNoGateway;
    bank1.EtherNetIP_Input_Size = static_cast<uint32_t>(Number(p.etherNetIpInputSize, d.etherNetIpInputSize));
    bank1.EtherNetIP_Output_Size = static_cast<uint32_t>(Number(p.etherNetIpOutputSize, d.etherNetIpOutputSize));
    ntpServerName = One_Byte_Text(p.ntpServer);
    bank1.NTP_Poll_Seconds = static_cast<uint32_t>(Number(p.ntpPollTime, d.ntpPollTime, 1000));
    bank1.Has_Version = true;
}

}  // namespace cs
