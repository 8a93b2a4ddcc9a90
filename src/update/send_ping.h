#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/message.h"
#include "update/echo_facility.h"

namespace cs {

// Time as the reachability test sees it; tests run the test on a clock of their own.
class PingClock {
public:
    virtual ~PingClock() = default;
    virtual int64_t Now_Ms() = 0;
    virtual void Pause_10_Ms() = 0;
};

// The steady clock of the machine.
class SteadyPingClock final : public PingClock {
public:
    int64_t Now_Ms() override;
    void Pause_10_Ms() override;
};

// Outcome of the last echo reply report.
enum class PingRes { NoReport = 0, Reply = 1, NoData = 2 };  // NoData: the request timed out

// How the reachability test ended.
struct PingOutcome {
    bool answered = false;  // the device answered: ping_res is Reply at the end
    PingRes ping_res = PingRes::NoReport;
    std::optional<EchoErrorKind> error;  // the facility's error that ended the test
    std::string errorText;
    int requests = 0;
    int answers = 0;

    // Each reply report, time-outs included: Reply when it carried data, otherwise NoData.
    void PingReply(const EchoReport& report) { ping_res = report.bytesReceived > 0 ? PingRes::Reply : PingRes::NoData; }
};

inline constexpr int kPingRequestMs = 400;
inline constexpr int kPingTotalMs = 5000;
inline constexpr int kPingAnswersWanted = 2;

// Sends echo requests to host until two answers are counted or 5000 ms have passed; an error of the
// facility ends the test at once.
PingOutcome Send_Ping(EchoFacility& echo, const std::string& host, PingClock& clock);

// What to tell the user about a failed test; nullopt when the device answered.
std::optional<Message> Ping_Failure_Message(const PingOutcome& outcome);

}  // namespace cs
