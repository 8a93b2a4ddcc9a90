// cs40518-cli validate: the window's checks over a project folder, run as a user would.
#include <gtest/gtest.h>

#include "comm/par_gen.h"
#include "run_cli.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// With no ParGen.xml in the folder, the first check to fail is the NTP poll time. Each later step
// fixes one field to reach the next check, and the command prints only the first failure on stdout
// and exits with 1.
TEST(ValidateCommand, ReportsTheFirstFailureAsTheWindowWould) {
    test::TempDir project;
    test::CliResult result = test::Run_Cli({"validate", project.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error NTP!! Poll Time must be between 0 and 10000000 seconds\n");

    ParGen p = New_ParGen();
    p.ntpPollTime = "60";
    p.etherNetIpInputSize = "497";
    Save_ParGen(p, project / "ParGen.xml");
    result = test::Run_Cli({"validate", project.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error EtherNet/IP!! Number Byte Input must be between 0 and 496\n");

    // 496 is the top of the accepted input size, so with the poll time already fixed every check
    // passes and the command prints OK with exit code 0.
    p.etherNetIpInputSize = "496";
    Save_ParGen(p, project / "ParGen.xml");
    result = test::Run_Cli({"validate", project.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "OK\n");
}

// Exit code 2 marks input that cannot be read, as opposed to a failed check. The cases are an
// element closed by the wrong tag, a folder that does not exist, and no folder argument at all.
// The parse error goes to stderr, prefixed by the file path, and stdout stays empty.
TEST(ValidateCommand, UnreadableInputExitsWith2) {
    test::TempDir project;
    test::Write_File(project / "ParGen.xml", "<Par_Gen><NTP_Poll_Time>1</Par_Gen>");
    test::CliResult result = test::Run_Cli({"validate", project.path().string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.rfind((project / "ParGen.xml").string() + ": ", 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");

    result = test::Run_Cli({"validate", (project / "missing").string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "No project folder " + (project / "missing").string() + "\n");
    EXPECT_EQ(test::Run_Cli({"validate"}).exitCode, 2);
}

}  // namespace
}  // namespace cs
