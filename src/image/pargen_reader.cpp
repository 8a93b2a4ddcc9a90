#include "image/pargen_reader.h"

#include <optional>

#include <pugixml.hpp>

#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/xml_file.h"

namespace cs {
namespace {

// Element lookup under the root: the first child of the name counts. An older name is read only
// when the current one is missing.
class ParGenElements {
public:
    explicit ParGenElements(pugi::xml_node root) : root_(root) {}

    std::optional<std::string> Text(const std::string& name, const std::string& olderName = {}) const {
        std::optional<std::string> text = Child_Text(root_, name.c_str());
        if (!text && !olderName.empty()) text = Child_Text(root_, olderName.c_str());
        return text;
    }

    // The program's integer reading; the default when missing or not an integer.
    int64_t Integer(const std::string& name, int64_t fallback, const std::string& olderName = {}) const {
        const std::optional<std::string> text = Text(name, olderName);
        return text ? Str_To_Int_Def(*text, fallback) : fallback;
    }

    bool Flag(const std::string& name, const std::string& olderName = {}) const {
        return Text(name, olderName) == "1";
    }

    // Four octets named prefix1 to prefix4, each keeping the low 8 bits of its integer.
    IPv4 Address(const std::string& prefix, const IPv4& fallback, const std::string& olderPrefix = {}) const {
        IPv4 address{};
        for (size_t i = 0; i < address.size(); ++i) {
            const std::string digit = std::to_string(i + 1);
            const std::string older = olderPrefix.empty() ? std::string() : olderPrefix + digit;
            address[i] = static_cast<uint8_t>(Integer(prefix + digit, fallback[i], older));
        }
        return address;
    }

private:
    pugi::xml_node root_;
};

constexpr IPv4 kNoGateway{255, 255, 255, 255};

}  // namespace

void Read_ParGen(const std::filesystem::path& file, TParam_Bank& bank1, std::string& ntpServerName,
                 TIEC61850& block) {
    if (!Project_File_Exists(file)) return;  // a missing file gives the defaults
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    const ParGenElements e(Root_Node(doc));

    bank1.IEC61850_Server_IP = e.Address("IEC61850_Server_IP", {192, 168, 0, 10}, "Ethernet_IP");
    bank1.IEC61850_Server_SM = e.Address("IEC61850_Server_SM", {255, 255, 255, 0}, "Ethernet_SM");
    bank1.IEC61850_Server_GAT = e.Flag("IEC61850_Server_EN_GAT", "Ethernet_EN_GAT")
                                    ? e.Address("IEC61850_Server_GAT", {192, 168, 0, 1}, "Ethernet_GAT")
                                    : kNoGateway;
    block.port = static_cast<uint16_t>(e.Integer("IEC61850_Server_Port", 102));
    block.Password = One_Byte_Text(e.Text("IEC61850_Server_Password").value_or(""));
    bank1.Server_Name = One_Byte_Text(e.Text("IEC61850_Server_Name_Of_Server").value_or("Gateway"));
    bank1.Host_Name = One_Byte_Text(e.Text("Eth_Conn_Device_Name").value_or(""));
    bank1.DHCP_Cable = e.Flag("Eth_Conn_DHCP_Cable");
    // The older DNS names are not read here: such a project reaches the device after one save.
    const bool dns = e.Flag("Eth_Conn_Enable_DNS");
    bank1.Primary_DNS = dns ? e.Address("Eth_Conn_Primary_DNS", {8, 8, 8, 8}) : IPv4{};
    bank1.Secondary_DNS = dns ? e.Address("Eth_Conn_Secondary_DNS", {8, 8, 4, 4}) : IPv4{};

    TTLS_Bank& tls = block.TLS_Data;
    block.TLS_Enable = static_cast<uint32_t>(e.Integer("TLS_Server_Enable", 0));
    tls.key = e.Text("TLS_Server_Key").value_or("");
    tls.Key_Password = e.Text("TLS_Server_Key_Password").value_or("");
    tls.Server_Cert.Certificate = e.Text("TLS_Server_Server_Certificate").value_or("");
    tls.Root_Cert.Certificate = e.Text("TLS_Server_Root_Certificate").value_or("");
    tls.Known_Cert_En = static_cast<uint32_t>(e.Integer("TLS_Server_Enable_Known_Cert", 0));

    bank1.EtherNetIP_IP = e.Address("EtherNetIP_IP", {192, 168, 0, 5});
    bank1.EtherNetIP_SM = e.Address("EtherNetIP_SM", {255, 255, 255, 0});
    bank1.EtherNetIP_GAT = e.Flag("EtherNetIP_EN_GAT") ? e.Address("EtherNetIP_GAT", {192, 168, 0, 1}) : kNoGateway;
    bank1.EtherNetIP_NB_Input = static_cast<uint32_t>(e.Integer("EtherNetIP_NB_Input", 496));
    bank1.EtherNetIP_NB_Output = static_cast<uint32_t>(e.Integer("EtherNetIP_NB_Output", 496));
    ntpServerName = One_Byte_Text(e.Text("NTP_Server_URL").value_or(""));
    bank1.NTP_Poll_Time = static_cast<uint32_t>(e.Integer("NTP_Poll_Time", 1000));
    bank1.Has_Version = true;
}

}  // namespace cs
