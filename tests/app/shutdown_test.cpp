// The real program, closed by SIGTERM or SIGINT, saves its settings like a closed window.
#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/temp_dir.h"

extern char** environ;

namespace cs {
namespace {

// Starts a copy of the program in `folder`, waits for its folders, sends the signal and waits for the end.
void Run_And_Signal(const std::filesystem::path& folder, const std::filesystem::path& home, int signal) {
    const std::filesystem::path program = folder / "cs40518";
    std::filesystem::copy_file(CS40518_BINARY, program);
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.string(),
                                    "XDG_RUNTIME_DIR=" + home.string()};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    // The folders exist once the main window has been created.
    for (int i = 0; i < 200 && !std::filesystem::exists(folder / "LANGUAGE"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended normally, not by the signal";
}

class Shutdown : public ::testing::TestWithParam<int> {};

TEST_P(Shutdown, SignalSavesTheSettings) {
    test::TempDir dir;
    Run_And_Signal(dir.path(), dir.path(), GetParam());
    const std::string settings = test::Read_File(dir / "Montavor.xml");
    EXPECT_EQ(settings.rfind("<Conf_Settings>", 0), 0u) << settings;
    EXPECT_NE(settings.find("<language>English</language>"), std::string::npos);
}

TEST(ProgramFolder, BytesThatAreNotUtf8AreKeptAsTheyAre) {
    test::TempDir dir;
    const std::filesystem::path folder = dir / "Impianto \xE8\xFF";  // Latin-1 letters, as an old archive holds
    std::filesystem::create_directory(folder);
    Run_And_Signal(folder, dir.path(), SIGTERM);
    for (const char* name : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(std::filesystem::is_directory(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / "Montavor.xml"));
}

INSTANTIATE_TEST_SUITE_P(Signals, Shutdown, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
}  // namespace cs
