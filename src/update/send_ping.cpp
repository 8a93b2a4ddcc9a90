// The reachability test before an update.
#include "update/send_ping.h"

#include <chrono>
#include <thread>

#include "update/update_texts.h"

namespace cs {

int64_t SteadyPingClock::Now_Ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyPingClock::Pause_10_Ms() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

PingOutcome Send_Ping(EchoFacility& echo, const std::string& host, PingClock& clock) {
    PingOutcome outcome;
    // The do-while sends at least one request even if the total time has already passed.
    const int64_t t0 = clock.Now_Ms();
    try {
        do {
            const int64_t t1 = clock.Now_Ms();
            ++outcome.requests;
            if (const std::optional<EchoReport> report = echo.Ping(host)) outcome.PingReply(*report);
            // ping_res is never reset, so this waits only while no report has come at all.
            while (outcome.ping_res == PingRes::NoReport && clock.Now_Ms() - t1 <= kPingRequestMs) clock.Pause_10_Ms();
            // ping_res keeps the last report, so a round whose Ping returned nullopt still counts
            // an answer if the previous report was Reply.
            if (outcome.ping_res == PingRes::Reply) ++outcome.answers;
            if (outcome.answers >= kPingAnswersWanted) break;
        } while (clock.Now_Ms() - t0 <= kPingTotalMs);
    } catch (const EchoError& error) {
        outcome.error = error.kind();
        outcome.errorText = error.what();
    }
    // An error counts as no answer even when a Reply came before it.
    outcome.answered = outcome.ping_res == PingRes::Reply && !outcome.error;
    return outcome;
}

std::optional<Message> Ping_Failure_Message(const PingOutcome& outcome) {
    if (outcome.answered) return std::nullopt;
    if (outcome.error == EchoErrorKind::NotPermitted) return Message{kTextEchoNotPermitted};
    // NoData means the last report was a time-out; no report at all, or an error other than
    // NotPermitted, falls through to checking the address.
    if (outcome.ping_res == PingRes::NoData) return Message{kTextDeviceNotFound};
    return Message{kTextCheckIpAddress};
}

}  // namespace cs
