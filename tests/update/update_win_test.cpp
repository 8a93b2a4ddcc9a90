// The Windows forms of the update's platform pieces: ICMP echo through the system's service and the
// start of a program in its own folder.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "update/icmp_echo_client.h"
#include "update/send_ping.h"
#include "update/start_program.h"

namespace cs {
namespace {

// Checks the Windows update helpers against the live system: IcmpEchoClient pings loopback and an
// unresolvable name, Send_Ping turns pings into an outcome, and Start_Program launches a copied
// command interpreter. Ping tests skip instead of failing when the system's ICMP service raises
// EchoError or reports an error.
constexpr const char* kLoopback = "127.0.0.1";

TEST(UpdateWin, EchoOfLoopbackAnswersWithTheWholePacket) {
    IcmpEchoClient client(Literal_Resolver());
    std::optional<EchoReport> report;
    try {
        report = client.Ping(kLoopback);
    } catch (const EchoError& error) {
        // GTEST_SKIP returns from the test body, so the assertions below never run without a
        // report.
        GTEST_SKIP() << "the system's ICMP service is not available here: " << error.what();
    }
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytesReceived, 1024);
    EXPECT_EQ(client.Socket_Kind(), IcmpSocketKind::System);
    // A second ping on the same client checks that it can be reused after the first exchange.
    const std::optional<EchoReport> again = client.Ping(kLoopback);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bytesReceived, 1024);
}

TEST(UpdateWin, ReachabilityTestOfLoopbackSucceeds) {
    IcmpEchoClient client(Literal_Resolver());
    SteadyPingClock clock;
    const PingOutcome outcome = Send_Ping(client, kLoopback, clock);
    if (outcome.error) GTEST_SKIP() << "the system's ICMP service is not available here: " << outcome.errorText;
    EXPECT_TRUE(outcome.answered);
    // For loopback, exactly two answers are expected in the outcome.
    EXPECT_EQ(outcome.answers, 2);
}

TEST(UpdateWin, UnresolvedHostIsReportedAsSuch) {
    IcmpEchoClient client(Literal_Resolver());
    try {
        // The reserved .invalid domain never resolves, so Ping must throw rather than return.
        client.Ping("converter.invalid");
        ADD_FAILURE() << "no error";
    } catch (const EchoError& error) {
        EXPECT_EQ(error.kind(), EchoErrorKind::Unresolved);
    }
}

// The system's command interpreter, copied beside the test as a stand-in program.
std::filesystem::path Stand_In(const test::TempDir& dir) {
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    const std::filesystem::path copy = dir / "Ethernet_Update.exe";
    std::filesystem::copy_file(std::filesystem::path(system) / L"cmd.exe", copy);
    return copy;
}

TEST(UpdateWin, ProgramRunsInItsOwnFolderAndItsExitCodeIsKept) {
    test::TempDir dir;
    const std::filesystem::path program = Stand_In(dir);
    // Updater_Program_Path must name the same file that Stand_In copied into the folder.
    EXPECT_EQ(Updater_Program_Path(dir.path()), program);
    // cd without arguments prints the current directory into where.txt, and exit 3 sets the exit
    // code, so the file's location and text show the working directory.
    const StartResult result = Start_Program(program, {"/c", "cd > where.txt & exit 3"});
    ASSERT_EQ(result.kind, StartResult::Kind::Ended) << result.reason;
    EXPECT_EQ(result.exitCode, 3);
    const std::string where = test::Read_File(dir / "where.txt");
    // Trailing CR, LF and spaces written by cmd are cut off, and equivalent lets paths match
    // despite differences in spelling.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(where.substr(0, where.find_last_not_of("\r\n ") + 1)),
                                            dir.path()))
        << where;
}

TEST(UpdateWin, MissingProgramIsReportedAsMissing) {
    test::TempDir dir;
    EXPECT_EQ(Start_Program(dir / "Ethernet_Update.exe").kind, StartResult::Kind::Missing);
    // A file that exists but is not a program moves the result from Missing to StartFailed, with a
    // reason.
    test::Write_File(dir / "Ethernet_Update.exe", "not a program");
    const StartResult broken = Start_Program(dir / "Ethernet_Update.exe");
    EXPECT_EQ(broken.kind, StartResult::Kind::StartFailed);
    EXPECT_FALSE(broken.reason.empty());
}

}  // namespace
}  // namespace cs
