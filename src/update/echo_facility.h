#pragma once
#include <optional>
#include <stdexcept>
#include <string>

namespace cs {

// The outcome of one echo request as the facility reports it: the bytes of the reply, 0 when the request
// timed out.
struct EchoReport {
    int bytesReceived = 0;
};

// Why a request could not be made at all.
enum class EchoErrorKind {
    Unresolved,    // the host text names no IPv4 address
    NotPermitted,  // the system lets this program open no ICMP socket
    Failed         // any other failure of the system, e.g. no route to the network
};

class EchoError : public std::runtime_error {
public:
    EchoError(EchoErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    EchoErrorKind kind() const { return kind_; }

private:
    EchoErrorKind kind_;
};

// Sends ICMP echo requests. The reachability test talks to this interface only, so tests can put a fake
// in its place.
class EchoFacility {
public:
    virtual ~EchoFacility() = default;
    // Resolves host, sends one echo request and waits for the answer up to the receive time-out. Returns
    // the report, or nullopt when the request returned without one. Throws EchoError.
    virtual std::optional<EchoReport> Ping(const std::string& host) = 0;
};

}  // namespace cs
