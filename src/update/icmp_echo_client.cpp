// ICMP echo over the system's sockets (POSIX).
#include "update/icmp_echo_client.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "update/icmp_packet.h"

namespace cs {
namespace {

std::string System_Reason(int error) { return std::strerror(error); }

// Errors meaning the system refuses this kind of socket to this program, as opposed to failing in
// some other way.
bool Is_Permission_Error(int error) {
    return error == EPERM || error == EACCES || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT;
}

// Errors a datagram ICMP socket may report for an unreachable host: no answer, as with a time-out.
bool Is_Unreachable_Report(int error) {
    return error == ECONNREFUSED || error == EHOSTUNREACH || error == ENETUNREACH || error == EHOSTDOWN;
}

Ipv4Address To_Address(const in_addr& address) {
    Ipv4Address octets{};
    std::memcpy(octets.data(), &address.s_addr, 4);  // s_addr is in network order: leftmost octet first
    return octets;
}

// Raw sockets see every ICMP packet of the machine, so each client tells its own by identifier.
uint16_t Next_Raw_Identifier() {
    static std::atomic<uint16_t> counter{0};
    // Mixes the process id with a per-call counter, truncated to 16 bits. With pid 1000, the first
    // client gets 31000 and the second 38919.
    return static_cast<uint16_t>(static_cast<unsigned>(getpid()) * 31u + counter.fetch_add(1) * 7919u);
}

}  // namespace

HostResolver System_Resolver() {
    return [](const std::string& host) -> std::optional<Ipv4Address> {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // The socket type in the hints keeps getaddrinfo from listing each address once per socket
        // type. Only the first address found is used.
        hints.ai_socktype = SOCK_RAW;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
        const Ipv4Address address = To_Address(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
        freeaddrinfo(found);
        return address;
    };
}

HostResolver Literal_Resolver() {
    return [](const std::string& host) -> std::optional<Ipv4Address> {
        in_addr address{};
        // Accepts only a four-part dotted-decimal literal; a host name gives nullopt.
        if (inet_pton(AF_INET, host.c_str(), &address) != 1) return std::nullopt;
        return To_Address(address);
    };
}

IcmpEchoClient::IcmpEchoClient(HostResolver resolver, int receiveTimeoutMs, int packetSize)
    : resolver_(std::move(resolver)),
      receiveTimeoutMs_(receiveTimeoutMs),
      packetSize_(packetSize),
      rawIdentifier_(Next_Raw_Identifier()) {}

IcmpEchoClient::~IcmpEchoClient() {
    if (socket_ >= 0) close(socket_);
}

void IcmpEchoClient::Open_Socket() {
    // The socket is opened by the first Ping and reused by every later one.
    if (socket_ >= 0) return;
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ >= 0) {
        kind_ = IcmpSocketKind::Datagram;
        return;
    }
    // errno is saved before the raw attempt overwrites it, because both errors together decide
    // which kind of failure is thrown.
    const int datagramError = errno;
    socket_ = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ >= 0) {
        kind_ = IcmpSocketKind::Raw;
        return;
    }
    const int rawError = errno;
    // NotPermitted only when both the datagram and the raw attempt were refused for want of
    // permission; any other error on either one gives Failed.
    if (Is_Permission_Error(datagramError) && Is_Permission_Error(rawError))
        throw EchoError(EchoErrorKind::NotPermitted, "ICMP sockets: " + System_Reason(rawError));
    throw EchoError(EchoErrorKind::Failed, "ICMP socket: " + System_Reason(rawError));
}

// A datagram ICMP socket gets its identifier from the system: its local port.
uint16_t IcmpEchoClient::Identifier() const {
    if (kind_ != IcmpSocketKind::Datagram) return rawIdentifier_;
    sockaddr_in local{};
    socklen_t size = sizeof local;
    // If the local port cannot be read, replies are matched against identifier 0.
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

std::optional<EchoReport> IcmpEchoClient::Ping(const std::string& host) {
    const std::optional<Ipv4Address> address = resolver_(host);
    if (!address) throw EchoError(EchoErrorKind::Unresolved, "Cannot resolve " + host);
    Open_Socket();

    sockaddr_in target{};
    target.sin_family = AF_INET;
    std::memcpy(&target.sin_addr.s_addr, address->data(), 4);
    // Each Ping uses the next sequence number, which wraps from 65535 to 0.
    const uint16_t sequence = ++sequence_;
    // The request carries rawIdentifier_ for both socket kinds. For a datagram socket, the
    // identifier to match is read from the socket after sending.
    const std::vector<uint8_t> request = Build_Echo_Request(rawIdentifier_, sequence, static_cast<size_t>(packetSize_));
    if (sendto(socket_, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) <
        0)
        throw EchoError(EchoErrorKind::Failed, "Cannot send to " + host + ": " + System_Reason(errno));
    // Read only after sendto, because a datagram socket is bound to its local port at the latest
    // by its first send.
    const uint16_t identifier = Identifier();

    // Packets that are not our reply (other programs' replies, our own request on loopback) do not end
    // the wait.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(receiveTimeoutMs_);
    std::vector<uint8_t> buffer(65536);
    for (;;) {
        // The time left is recomputed each round, so foreign packets never extend the wait. With a
        // 400 ms time-out, a foreign packet at 150 ms leaves the next poll 250 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // A time-out is reported as a report of 0 bytes, not as nullopt.
        if (left <= 0) return EchoReport{0};
        pollfd waiting{socket_, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) throw EchoError(EchoErrorKind::Failed, "poll: " + System_Reason(errno));
        // An interrupted poll or a poll time-out loops back to the deadline check.
        if (ready <= 0) continue;
        // Non-blocking, so that a readiness with nothing left to read cannot block past the
        // deadline.
        const ssize_t size = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0) {
            // Unreachable reports keep the loop waiting, so they end as a time-out when the
            // deadline passes.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || Is_Unreachable_Report(errno)) continue;
            throw EchoError(EchoErrorKind::Failed, "Cannot receive from " + host + ": " + System_Reason(errno));
        }
        const std::span<const uint8_t> packet(buffer.data(), static_cast<size_t>(size));
        // Only raw sockets deliver the IPv4 header in front of the ICMP message.
        if (const auto bytes = Match_Echo_Reply(packet, kind_ == IcmpSocketKind::Raw, identifier, sequence))
            return EchoReport{static_cast<int>(*bytes)};
    }
}

}  // namespace cs
