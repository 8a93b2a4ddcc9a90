#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "update/device_address.h"
#include "update/echo_facility.h"

namespace cs {

// Turns a host text into an address; nullopt when it names none.
using HostResolver = std::function<std::optional<Ipv4Address>(const std::string& host)>;

// The system's resolver (dotted addresses and host names, which may query a name server).
HostResolver System_Resolver();
// Dotted-decimal IPv4 literals only; never asks anyone. Tests use this one.
HostResolver Literal_Resolver();

// The kind of ICMP socket a client got from the system.
// System: Windows's ICMP service (IcmpSendEcho2), which needs no privilege.
enum class IcmpSocketKind { None, Datagram, Raw, System };

// ICMP echo over IPv4. On Windows through the system's ICMP service. Elsewhere uses an unprivileged datagram ICMP socket where the system allows it (Linux:
// net.ipv4.ping_group_range covers the user's group), a raw socket otherwise (needs CAP_NET_RAW). The
// socket is opened at the first request and kept.
class IcmpEchoClient final : public EchoFacility {
public:
    explicit IcmpEchoClient(HostResolver resolver = System_Resolver(), int receiveTimeoutMs = 400,
                            int packetSize = 1024);
    ~IcmpEchoClient() override;
    IcmpEchoClient(const IcmpEchoClient&) = delete;
    IcmpEchoClient& operator=(const IcmpEchoClient&) = delete;

    std::optional<EchoReport> Ping(const std::string& host) override;

    IcmpSocketKind Socket_Kind() const { return kind_; }

private:
    void Open_Socket();
    uint16_t Identifier() const;

    HostResolver resolver_;
    int receiveTimeoutMs_;
    int packetSize_;
    int socket_ = -1;
    void* icmpService_ = nullptr;  // Windows: the handle of IcmpCreateFile
    IcmpSocketKind kind_ = IcmpSocketKind::None;
    uint16_t rawIdentifier_;
    uint16_t sequence_ = 0;
};

}  // namespace cs
