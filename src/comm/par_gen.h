#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <filesystem>
#include <string>

namespace cs {

// The four decimal texts of a dotted IPv4 address, leftmost octet first.
using Octets = std::array<std::string, 4>;

// The converter's communication parameters of one project, as ParGen.xml holds them: 51 values, each
// kept exactly as typed (texts are never trimmed or normalised; a bad value loads and is refused only
// by Controllo_Dati). The field table (par_gen_fields.h) names the element of each member.
struct ParGen {
    // Every value as when its element is missing from the file (the table's initial values).
    ParGen();

    // IEC 61850 server interface
    Octets serverAddress;
    Octets serverMask;
    Octets serverGateway;
    bool serverGatewayOn;
    std::string serverPort;
    std::string serverPassword;
    std::string serverName;

    // Ethernet connection
    std::string deviceName;
    bool dhcpOnCable;
    bool dhcpOnWiFi;
    bool dnsOn;
    Octets primaryDns;
    Octets secondaryDns;

    // TLS server credentials; key and certificates may span several lines
    bool tlsOn;
    std::string tlsKey;
    std::string tlsKeyPassword;
    std::string tlsServerCertificate;
    std::string tlsRootCertificate;
    bool tlsKnownCertsOnly;

    // EtherNet/IP adapter
    Octets etherNetIpAddress;
    Octets etherNetIpMask;
    Octets etherNetIpGateway;
    bool etherNetIpGatewayOn;
    std::string etherNetIpInputSize;
    std::string etherNetIpOutputSize;

    // NTP client
    std::string ntpServer;
    std::string ntpPollTime;

    bool operator==(const ParGen&) const = default;
};

// The one integer reading of ParGen.xml, for the window, the checks and the compiler alike: an optional
// sign and decimal digits (Parse_Int) within the signed 32-bit range; a text outside it is no number.
std::optional<int32_t> ParGen_Integer(std::string_view text);

// The set of a project that has no ParGen.xml yet: the defaults, with 8.8.8.8 as secondary DNS.
ParGen New_ParGen();

// Reads ParGen.xml. A missing file gives New_ParGen(); missing elements fall back to their older
// names and then to the defaults. Throws UserError when the file is not well-formed XML or unreadable.
ParGen Load_ParGen(const std::filesystem::path& file);
// The same for a document held in memory (name is used in messages).
ParGen Parse_ParGen(std::string_view xml, const std::string& name);

// The document as it is written: root Par_Gen, the version comment after it, the 51 elements in file
// order, values verbatim (carriage returns in texts included).
std::string ParGen_To_Xml(const ParGen& parGen);
// Replaces the file atomically; throws UserError naming the file and the system's reason.
void Save_ParGen(const ParGen& parGen, const std::filesystem::path& file);

}  // namespace cs
