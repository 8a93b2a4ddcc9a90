/*
 * Drives Send_Ping with a scripted echo facility on a fake clock. It checks the answered flag,
 * ping_res, the request count and the failure message that Ping_Failure_Message derives from them.
 * Table cases walk the timing rules, while separate tests check what a silent device costs, the 10
 * ms waiting loop when no report comes, that the host text is passed on as typed, and how an
 * unresolved host ends the test.
 */
#include <gtest/gtest.h>

#include "fake_echo.h"
#include "update/icmp_echo_client.h"
#include "update/send_ping.h"
#include "update/update_texts.h"

namespace cs {
namespace {

using test::Error;
using test::FakeClock;
using test::FakeEcho;
using test::No_Report;
using test::Reply;
using test::Timeout;

// One scripted run: the steps the fake facility plays, with the last one repeating, and the
// outcome expected.
struct PingCase {
    const char* name;
    std::vector<test::EchoStep> steps;
    bool answered;
    PingRes pingRes;
    int requests;
    std::optional<Message> message;
};

// Requests that time out take 400 ms each; the test goes on while no more than 5000 ms have passed, so
// a silent device gets 13 requests (the 13th starts at 4800 ms).
const PingCase kPingCases[] = {
    {"answers_at_once", {Reply()}, true, PingRes::Reply, 2, std::nullopt},
    {"never_answers", {Timeout()}, false, PingRes::NoData, 13, Message{kTextDeviceNotFound}},
    {"answers_late", {Timeout(), Timeout(), Timeout(), Reply()}, true, PingRes::Reply, 5, std::nullopt},
    {"answers_between_time_outs", {Reply(), Timeout(), Reply()}, true, PingRes::Reply, 3, std::nullopt},
    {"answers_once_then_stops", {Reply(), Timeout()}, false, PingRes::NoData, 14, Message{kTextDeviceNotFound}},
    {"answers_only_near_the_end",
     {Timeout(), Timeout(), Timeout(), Timeout(), Timeout(), Timeout(), Timeout(), Timeout(), Timeout(), Timeout(),
      Timeout(), Timeout(), Reply()},
     true,
     PingRes::Reply,
     14,
     std::nullopt},
    // No report at all: each request waits 400 ms in 10 ms steps; ping_res stays NoReport.
    {"never_reports", {No_Report()}, false, PingRes::NoReport, 13, Message{kTextCheckIpAddress}},
    {"error_at_once", {Error(EchoErrorKind::Failed)}, false, PingRes::NoReport, 1, Message{kTextCheckIpAddress}},
    {"error_after_a_time_out",
     {Timeout(), Error(EchoErrorKind::Failed)},
     false,
     PingRes::NoData,
     2,
     Message{kTextDeviceNotFound}},
    {"error_after_an_answer",
     {Reply(), Error(EchoErrorKind::Failed)},
     false,
     PingRes::Reply,
     2,
     Message{kTextCheckIpAddress}},
    {"name_does_not_resolve",
     {Error(EchoErrorKind::Unresolved)},
     false,
     PingRes::NoReport,
     1,
     Message{kTextCheckIpAddress}},
    {"not_permitted",
     {Error(EchoErrorKind::NotPermitted)},
     false,
     PingRes::NoReport,
     1,
     Message{kTextEchoNotPermitted}},
};

// Makes gtest print a case by its name in failure output rather than as raw bytes.
void PrintTo(const PingCase& c, std::ostream* out) { *out << c.name; }

class SendPingCases : public ::testing::TestWithParam<PingCase> {};

// The cases show the test ends at the second answer: answers_at_once after request 2, and
// answers_late after three time-outs and replies to requests 4 and 5. In answers_once_then_stops
// the time-outs start at 1 ms, so the 13th still starts at 4801 ms, giving 14 requests.
TEST_P(SendPingCases, FollowsTheTimingRules) {
    const PingCase& c = GetParam();
    FakeClock clock;
    FakeEcho echo(clock, c.steps);
    const PingOutcome outcome = Send_Ping(echo, "10.1.2.3", clock);
    EXPECT_EQ(outcome.answered, c.answered);
    EXPECT_EQ(outcome.ping_res, c.pingRes);
    EXPECT_EQ(outcome.requests, c.requests);
    // The facility was asked exactly once for each request the outcome counts.
    EXPECT_EQ(static_cast<int>(echo.hosts.size()), c.requests);
    // The message depends on the outcome alone. An error after an answer keeps ping_res Reply but
    // still gives the check-address message, while an error after a time-out gives device not
    // found.
    const std::optional<Message> message = Ping_Failure_Message(outcome);
    ASSERT_EQ(message.has_value(), c.message.has_value());
    if (message) {
        EXPECT_EQ(Describe(*message), Describe(*c.message));
    }
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Update, SendPingCases, ::testing::ValuesIn(kPingCases),
                         [](const auto& pingCase) { return std::string(pingCase.param.name); });

TEST(SendPing, SilentDeviceCostsAboutFiveSeconds) {
    FakeClock clock;
    FakeEcho echo(clock, {Timeout()});
    const int64_t start = clock.now;
    Send_Ping(echo, "10.1.2.3", clock);
    // Only the 13 time-outs, each costing kPingRequestMs, move the clock.
    EXPECT_EQ(clock.now - start, 13 * kPingRequestMs);
    EXPECT_EQ(clock.pauses, 0);  // a report came each time: no waiting loop
}

TEST(SendPing, RequestWithoutReportWaitsInTenMillisecondSteps) {
    FakeClock clock;
    FakeEcho echo(clock, {No_Report(), Reply()});
    const PingOutcome outcome = Send_Ping(echo, "10.1.2.3", clock);
    EXPECT_TRUE(outcome.answered);
    // The report-less request costs 0 ms. After 40 pauses exactly 400 ms have passed, which is not
    // more than 400, so the 41st pause reaches 410 ms.
    EXPECT_EQ(clock.pauses, 41);  // until more than 400 ms have passed since the request
}

TEST(SendPing, AsksForTheHostTextAsTyped) {
    FakeClock clock;
    FakeEcho echo(clock, {Reply()});
    Send_Ping(echo, " 192.168. 2.010", clock);
    // Both requests get the text unchanged, spaces and leading zero included.
    EXPECT_EQ(echo.hosts, (std::vector<std::string>{" 192.168. 2.010", " 192.168. 2.010"}));
}

// The facility resolves first: a host text that names nothing fails before any socket is opened, so this
// holds on every system. The injected resolver stands in for a real name lookup.
TEST(SendPing, HostThatDoesNotResolveEndsTheTestWithCheckTheAddress) {
    std::vector<std::string> asked;
    // The resolver records each host and resolves none. The single entry shows that the Unresolved
    // error ended the test after the first request.
    IcmpEchoClient echo([&](const std::string& host) -> std::optional<Ipv4Address> {
        asked.push_back(host);
        return std::nullopt;
    });
    FakeClock clock;
    const PingOutcome outcome = Send_Ping(echo, "abc.def.ghi.jkl", clock);
    EXPECT_FALSE(outcome.answered);
    EXPECT_EQ(outcome.error, EchoErrorKind::Unresolved);
    EXPECT_EQ(asked, std::vector<std::string>{"abc.def.ghi.jkl"});
    EXPECT_EQ(Describe(*Ping_Failure_Message(outcome)), Describe(Message{kTextCheckIpAddress}));
}

TEST(SendPing, LiteralResolverTakesOnlyDottedAddresses) {
    // Only dotted IPv4 text is taken. A name, three parts or a part over 255 gives nothing.
    const HostResolver resolve = Literal_Resolver();
    EXPECT_EQ(resolve("127.0.0.1"), (Ipv4Address{127, 0, 0, 1}));
    EXPECT_EQ(resolve("192.168.2.205"), (Ipv4Address{192, 168, 2, 205}));
    EXPECT_FALSE(resolve("localhost"));
    EXPECT_FALSE(resolve("1.2.3"));
    EXPECT_FALSE(resolve("1.2.3.256"));
    EXPECT_FALSE(resolve(""));
}

}  // namespace
}  // namespace cs
