#pragma once
// A scripted echo facility on a clock of its own, so the reachability test runs without a network and
// without waiting.
#include <cstdint>
#include <string>
#include <vector>

#include "update/echo_facility.h"
#include "update/send_ping.h"

namespace cs::test {

class FakeClock final : public PingClock {
public:
    int64_t Now_Ms() override { return now; }
    void Pause_10_Ms() override {
        now += 10;
        ++pauses;
    }
    int64_t now = 1000000;
    int pauses = 0;
};

// Hands a window the test's clock while the test keeps it.
class ClockRef final : public PingClock {
public:
    explicit ClockRef(FakeClock& clock) : clock_(clock) {}
    int64_t Now_Ms() override { return clock_.Now_Ms(); }
    void Pause_10_Ms() override { clock_.Pause_10_Ms(); }

private:
    FakeClock& clock_;
};

// What one request does: how long it takes on the fake clock and how it ends.
struct EchoStep {
    enum class Kind { Reply, Timeout, NoReport, Error };
    Kind kind = Kind::Reply;
    int costMs = 1;
    EchoErrorKind error = EchoErrorKind::Failed;
};
inline EchoStep Reply(int costMs = 1) { return {EchoStep::Kind::Reply, costMs}; }
inline EchoStep Timeout() { return {EchoStep::Kind::Timeout, kPingRequestMs}; }
inline EchoStep No_Report() { return {EchoStep::Kind::NoReport, 0}; }
inline EchoStep Error(EchoErrorKind kind) { return {EchoStep::Kind::Error, 0, kind}; }

// Plays the steps in order; the last one repeats.
class FakeEcho final : public EchoFacility {
public:
    FakeEcho(FakeClock& clock, std::vector<EchoStep> steps) : clock_(clock), steps_(std::move(steps)) {}

    std::optional<EchoReport> Ping(const std::string& host) override {
        hosts.push_back(host);
        const EchoStep& step = steps_[std::min(hosts.size(), steps_.size()) - 1];
        clock_.now += step.costMs;
        switch (step.kind) {
        case EchoStep::Kind::Reply: return EchoReport{1024};
        case EchoStep::Kind::Timeout: return EchoReport{0};
        case EchoStep::Kind::NoReport: return std::nullopt;
        case EchoStep::Kind::Error: throw EchoError(step.error, "scripted failure");
        }
        return std::nullopt;
    }

    std::vector<std::string> hosts;  // every host text asked for, in order

private:
    FakeClock& clock_;
    std::vector<EchoStep> steps_;
};

}  // namespace cs::test
