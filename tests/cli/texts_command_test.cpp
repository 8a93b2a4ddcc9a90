#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

#include "foundation/lang_file.h"
#include "foundation/text_table.h"
#include "run_cli.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(TextsCommand, PrintsTheWholeTableAsALanguageFile) {
    const test::CliResult result = test::Run_Cli({"texts"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(result.out.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with a byte-order mark";
    const auto lines = Lines(result.out.substr(3));
    ASSERT_EQ(lines.size(), 4100u);
    EXPECT_EQ(lines[0], "STR 0 = Begin");
    EXPECT_EQ(lines[9], "STR 9 = \xC2\xB6None Configuration Opened \xC2\xB6");
    EXPECT_EQ(lines[18], "STR 18 = Error! Project not Valid");
    EXPECT_EQ(lines[2000], "STR 2000 = Commissioning report");
    EXPECT_EQ(lines[2099], "STR 2099 = \xC2\xB6 \xC2\xB6");
    EXPECT_EQ(lines[4099].rfind("STR 4099 = ", 0), 0u);
}

TEST(TextsCommand, OutputReadBackReproducesTheTable) {
    test::TempDir dir;
    test::Write_File(dir / "English.lng", test::Run_Cli({"texts"}).out);
    TextTable english, read;
    english.Load_Default_Texts();
    read.Load_Default_Texts();
    for (int n = 0; n < read.Count(); ++n) read.Set(n, "?");
    ASSERT_TRUE(Read_Lang_File(read, dir / "English.lng"));
    for (int n = 0; n < english.Count(); ++n) ASSERT_EQ(read[n], english[n]) << n;
}

TEST(TextsCommand, AppliesALanguageFile) {
    test::TempDir dir;
    test::Write_File(dir / "x.lng", "STR 0 = Inizio\nSTR 18 = \xC2\xB6 Errore \xC2\xB6\nSTR 4100 = no\n");
    const test::CliResult result = test::Run_Cli({"texts", "--language", (dir / "x.lng").string()});
    ASSERT_EQ(result.exitCode, 0);
    const auto lines = Lines(result.out.substr(3));
    ASSERT_EQ(lines.size(), 4100u);
    EXPECT_EQ(lines[0], "STR 0 = Inizio");
    EXPECT_EQ(lines[18], "STR 18 = \xC2\xB6 Errore \xC2\xB6");
    EXPECT_EQ(lines[1], "STR 1 = Step 1");

    const test::CliResult missing = test::Run_Cli({"texts", "--language", (dir / "none.lng").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.lng"), std::string::npos);
}

// A language file that is a FIFO would hang the reader, one that is a device would fill the memory.
TEST(TextsCommand, LanguageFileThatIsNoPlainFileIsRefusedAtOnce) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "Fifo.lng").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "Zero.lng");
    for (const char* name : {"Fifo.lng", "Zero.lng"}) {
        SCOPED_TRACE(name);
        const test::CliResult run = test::Run_Cli({"texts", "--language", (dir / name).string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(Cli, UnknownCommandShowsUsage) {
    const test::CliResult result = test::Run_Cli({"frobnicate"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace cs
