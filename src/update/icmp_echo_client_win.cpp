// ICMP echo through Windows's ICMP service (IcmpCreateFile, IcmpSendEcho2): no privilege needed.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <cstring>
#include <vector>

#include "foundation/win_system.h"
#include "update/icmp_echo_client.h"
#include "update/icmp_packet.h"

namespace cs {
namespace {

Ipv4Address To_Address(const in_addr& address) {
    Ipv4Address octets{};
    std::memcpy(octets.data(), &address.s_addr, 4);  // network order: leftmost octet first
    return octets;
}

// The name lookup needs Winsock started once in the process.
bool Start_Winsock() {
    // The function-local static runs WSAStartup once, even with concurrent first calls. Its result
    // is kept, so a failed start is never retried.
    static const bool started = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

// Answers that mean "no reply from there": counted as a time-out, as on other systems.
bool Is_No_Answer(DWORD status) {
    // Each of these statuses ends Ping with a 0-byte report rather than an error.
    return status == IP_REQ_TIMED_OUT || status == IP_DEST_HOST_UNREACHABLE || status == IP_DEST_NET_UNREACHABLE ||
           status == IP_DEST_PORT_UNREACHABLE || status == IP_DEST_PROT_UNREACHABLE ||
           status == IP_TTL_EXPIRED_TRANSIT || status == IP_BAD_DESTINATION;
}

}  // namespace

HostResolver System_Resolver() {
    return [](const std::string& host) -> std::optional<Ipv4Address> {
        // Without Winsock no host resolves, so Ping throws Unresolved.
        if (!Start_Winsock()) return std::nullopt;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
        const Ipv4Address address = To_Address(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
        ::freeaddrinfo(found);
        return address;
    };
}

HostResolver Literal_Resolver() {
    return [](const std::string& host) -> std::optional<Ipv4Address> {
        in_addr address{};
        if (!Start_Winsock() || ::inet_pton(AF_INET, host.c_str(), &address) != 1) return std::nullopt;
        return To_Address(address);
    };
}

IcmpEchoClient::IcmpEchoClient(HostResolver resolver, int receiveTimeoutMs, int packetSize)
    : resolver_(std::move(resolver)), receiveTimeoutMs_(receiveTimeoutMs), packetSize_(packetSize), rawIdentifier_(0) {}

IcmpEchoClient::~IcmpEchoClient() {
    if (icmpService_) ::IcmpCloseHandle(icmpService_);
}

void IcmpEchoClient::Open_Socket() {
    // The service handle is opened by the first Ping and kept until the client is destroyed.
    if (icmpService_) return;
    const HANDLE service = ::IcmpCreateFile();
    if (service == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            throw EchoError(EchoErrorKind::NotPermitted, "ICMP service: " + win::Reason(error));
        throw EchoError(EchoErrorKind::Failed, "ICMP service: " + win::Reason(error));
    }
    icmpService_ = service;
    kind_ = IcmpSocketKind::System;
}

std::optional<EchoReport> IcmpEchoClient::Ping(const std::string& host) {
    const std::optional<Ipv4Address> address = resolver_(host);
    if (!address) throw EchoError(EchoErrorKind::Unresolved, "Cannot resolve " + host);
    Open_Socket();

    // The service adds the 8 header bytes itself: it is given the rest of the same request.
    const std::vector<uint8_t> request = Build_Echo_Request(0, ++sequence_, static_cast<size_t>(packetSize_));
    // Example: with packetSize 1024, 1016 data bytes are sent. A packetSize below 8 still yields
    // an 8-byte request, so 0 data bytes are sent.
    const size_t dataSize = request.size() > 8 ? request.size() - 8 : 0;
    IPAddr target = 0;
    std::memcpy(&target, address->data(), 4);
    // Room for one reply structure, the echoed data and 8 further bytes, plus 64 spare.
    std::vector<uint8_t> replies(sizeof(ICMP_ECHO_REPLY) + dataSize + 8 + 64);
    const DWORD count =
        ::IcmpSendEcho2(icmpService_, nullptr, nullptr, nullptr, target, const_cast<uint8_t*>(request.data()) + 8,
                        static_cast<WORD>(dataSize), nullptr, replies.data(), static_cast<DWORD>(replies.size()),
                        static_cast<DWORD>(receiveTimeoutMs_));
    // A count of 0 means no reply was stored, and GetLastError gives the reason.
    if (count == 0) {
        const DWORD error = ::GetLastError();
        if (Is_No_Answer(error)) return EchoReport{0};
        if (error == ERROR_ACCESS_DENIED)
            throw EchoError(EchoErrorKind::NotPermitted, "ICMP service: " + win::Reason(error));
        throw EchoError(EchoErrorKind::Failed, "Cannot send to " + host + ": " + win::Reason(error));
    }
    const auto* reply = reinterpret_cast<const ICMP_ECHO_REPLY*>(replies.data());
    // Only the first reply in the buffer is read. Any status other than success counts as no
    // answer.
    if (reply->Status != IP_SUCCESS) return EchoReport{0};
    // The size of the whole echo message, header included, as the socket forms report it.
    return EchoReport{static_cast<int>(reply->DataSize) + 8};
}

}  // namespace cs
