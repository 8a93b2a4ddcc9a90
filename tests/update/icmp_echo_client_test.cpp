// The real echo facility, only ever against the loopback address 127.0.0.1.
#include <gtest/gtest.h>

#include "private_network.h"
#include "update/icmp_echo_client.h"
#include "update/send_ping.h"
#include "update/update_texts.h"

namespace cs {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// One request to the loopback address, or a skip when the system allows neither ICMP socket.
#define PING_LOOPBACK_OR_SKIP(client, report)                                                       \
    std::optional<EchoReport> report;                                                               \
    try {                                                                                           \
        report = (client).Ping(kLoopback);                                                          \
    } catch (const EchoError& error) {                                                              \
        if (error.kind() == EchoErrorKind::NotPermitted) GTEST_SKIP() << "ICMP not permitted here"; \
        FAIL() << error.what();                                                                     \
    }

TEST(IcmpEchoClient, LoopbackAnswersWithTheWholePacket) {
    IcmpEchoClient client(Literal_Resolver());
    PING_LOOPBACK_OR_SKIP(client, report);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytesReceived, 1024);
    EXPECT_NE(client.Socket_Kind(), IcmpSocketKind::None);
    // The socket is kept: the next request gets the next sequence number and its own reply.
    const std::optional<EchoReport> again = client.Ping(kLoopback);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bytesReceived, 1024);
}

// A raw socket sees the replies of every program; the other client's reply (same sequence number,
// other identifier, other size) waits in our queue and must not be taken for ours.
TEST(IcmpEchoClient, RepliesToAnotherClientAreNotCounted) {
    IcmpEchoClient small(Literal_Resolver(), 400, 100);
    IcmpEchoClient large(Literal_Resolver(), 400, 1024);
    PING_LOOPBACK_OR_SKIP(small, first);
    ASSERT_TRUE(first);
    ASSERT_TRUE(large.Ping(kLoopback));
    for (int round = 0; round < 3; ++round) {
        const std::optional<EchoReport> fromSmall = small.Ping(kLoopback);
        const std::optional<EchoReport> fromLarge = large.Ping(kLoopback);
        ASSERT_TRUE(fromSmall && fromLarge);
        EXPECT_EQ(fromSmall->bytesReceived, 100);
        EXPECT_EQ(fromLarge->bytesReceived, 1024);
    }
}

TEST(IcmpEchoClient, ReachabilityTestOfLoopbackSucceeds) {
    IcmpEchoClient client(Literal_Resolver());
    SteadyPingClock clock;
    const PingOutcome outcome = Send_Ping(client, kLoopback, clock);
    if (outcome.error == EchoErrorKind::NotPermitted) GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_TRUE(outcome.answered) << outcome.errorText;
    EXPECT_EQ(outcome.ping_res, PingRes::Reply);
    EXPECT_EQ(outcome.answers, 2);
    EXPECT_FALSE(Ping_Failure_Message(outcome));
}

// In a network namespace of the test's own, where the unprivileged ICMP socket is allowed.
TEST(IcmpEchoClient, UsesTheUnprivilegedSocketWhereAllowed) {
    std::optional<EchoReport> report;
    IcmpSocketKind kind = IcmpSocketKind::None;
    std::string error;
    const std::string unavailable = test::Run_In_Private_Network([&] {
        if (!test::Set_Ping_Group_Range("0 2147483647")) {
            error = "cannot set ping_group_range";
            return;
        }
        IcmpEchoClient client(Literal_Resolver());
        try {
            report = client.Ping(kLoopback);
            report = client.Ping(kLoopback);  // the second request checks the kept socket's identifier
        } catch (const EchoError& failure) {
            error = failure.what();
        }
        kind = client.Socket_Kind();
    });
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(kind, IcmpSocketKind::Datagram);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytesReceived, 1024);
}

// Neither socket allowed: the error says so, and the test's message tells how to allow it.
TEST(IcmpEchoClient, NeitherSocketAllowedIsReportedAsNotPermitted) {
    PingOutcome outcome;
    std::string setup;
    const std::string unavailable = test::Run_In_Private_Network([&] {
        if (!test::Set_Ping_Group_Range("1 0") || !test::Drop_Raw_Socket_Capability()) {
            setup = "cannot restrict ICMP in the namespace";
            return;
        }
        IcmpEchoClient client(Literal_Resolver());
        SteadyPingClock clock;
        outcome = Send_Ping(client, kLoopback, clock);
    });
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    ASSERT_TRUE(setup.empty()) << setup;
    EXPECT_EQ(outcome.error, EchoErrorKind::NotPermitted) << outcome.errorText;
    EXPECT_EQ(outcome.requests, 1);
    EXPECT_EQ(Describe(*Ping_Failure_Message(outcome)), Describe(Message{kTextEchoNotPermitted}));
}

}  // namespace
}  // namespace cs
