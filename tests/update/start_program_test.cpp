/*
 * Runs Start_Program against small updater programs installed into a temporary program folder and
 * checks each StartResult kind it can give: Ended, StillRunning, Missing and StartFailed. The
 * recording updater leaves files in the folder (where it ran, how many arguments it got and the
 * script it found), so the tests read those files back to see how it was started.
 * Start_Failure_Message gives a message only for the failing kinds. Updater_Ended_Message is
 * rendered through a TextTable loaded with the default texts.
 */
#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "stand_in_updater.h"
#include "update/start_program.h"
#include "update/update_texts.h"

namespace cs {
namespace {

using test::Read_File;
using test::TempDir;

TEST(StartProgram, UpdaterRunsInTheProgramFolderWithoutParametersAndFindsTheScript) {
    TempDir prog;
    const std::filesystem::path updater = test::Install_Recording_Updater(prog.path());
    // The script is written before the start so that the updater, which gets no arguments, can
    // find it in the folder it runs in.
    test::Write_File(prog / "Ethernet_Update.xml", "<Ethernet_Update/>");
    const StartResult result = Start_Program(updater);
    EXPECT_EQ(result.kind, StartResult::Kind::Ended);
    // canonical() resolves any symbolic links in the temp path, so the comparison holds even where
    // the temp folder is reached through one; the updater's record ends with a newline.
    EXPECT_EQ(Read_File(prog / "started_in.txt"), std::filesystem::canonical(prog.path()).string() + "\n");
    EXPECT_EQ(Read_File(prog / "argument_count.txt"), "0\n");
    EXPECT_EQ(Read_File(prog / "script_found.xml"), "<Ethernet_Update/>");
    // An ordinary end is not a failure, so no message is produced.
    EXPECT_FALSE(Start_Failure_Message(result, updater));
}

TEST(StartProgram, UpdaterOutcomeTellsTheExitCodeWhenItIsNotZero) {
    TextTable table;
    table.Load_Default_Texts();
    const struct {
        int code;
        const char* told;
    } cases[] = {{0, "The update program has ended"}, {3, "The update program has ended with exit code 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case gets its own folder so that one case's updater cannot affect the next.
        TempDir prog;
        const StartResult result = Start_Program(test::Install_Failing_Updater(prog.path(), c.code));
        EXPECT_EQ(result.kind, StartResult::Kind::Ended);
        EXPECT_EQ(result.exitCode, c.code);
        EXPECT_EQ(Updater_Ended_Message(result).Render(table), c.told);
    }
}

TEST(StartProgram, UpdaterThatOutlivesTheWaitIsLeftRunning) {
    TempDir prog;
    const std::filesystem::path updater = test::Install_Hanging_Updater(prog.path());
    // The third argument caps the wait at 300 ms, and the hanging updater outlasts it, so
    // Start_Program returns StillRunning instead of waiting for the end.
    const StartResult result = Start_Program(updater, {}, std::chrono::milliseconds(300));
    EXPECT_EQ(result.kind, StartResult::Kind::StillRunning);
    EXPECT_FALSE(Start_Failure_Message(result, updater));
    // Still there after the wait: end it.
    const pid_t pid = test::Hanging_Updater_Pid(prog.path());
    ASSERT_NE(pid, 0);
    EXPECT_EQ(kill(pid, 0), 0);
    kill(pid, SIGTERM);
}

TEST(StartProgram, MissingUpdaterIsReportedWithItsNameAndPlace) {
    TempDir prog;
    // The path names where the updater is expected, but nothing is installed there.
    const std::filesystem::path updater = Updater_Program_Path(prog.path());
    const StartResult result = Start_Program(updater);
    EXPECT_EQ(result.kind, StartResult::Kind::Missing);
    TextTable table;
    table.Load_Default_Texts();
    const std::optional<Message> message = Start_Failure_Message(result, updater);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Render(table),
              "The update program is missing: Ethernet_Update. It is expected in the "
              "program folder " +
                  prog.path().string());
}

TEST(StartProgram, UpdaterThatCannotBeStartedIsReportedWithTheReason) {
    TempDir prog;
    const std::filesystem::path updater = Updater_Program_Path(prog.path());
    // The file exists but has only owner read and write permission, so the start fails with a
    // reason instead of being reported as missing.
    test::Write_File(updater, "#!/bin/sh\n");  // not executable
    std::filesystem::permissions(updater, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const StartResult result = Start_Program(updater);
    EXPECT_EQ(result.kind, StartResult::Kind::StartFailed);
    const std::optional<Message> message = Start_Failure_Message(result, updater);
    ASSERT_TRUE(message);
    // Comparing the Describe output checks the text number and both arguments, the second being
    // the reason prefixed with ": ".
    EXPECT_EQ(Describe(*message), Describe(Message{kTextUpdaterCannotStart, updater.string(), ": " + result.reason}));
    EXPECT_FALSE(result.reason.empty());
}

}  // namespace
}  // namespace cs
