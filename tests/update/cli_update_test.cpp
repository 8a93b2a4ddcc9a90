// cs40518-cli update: the same script as the window, the updater run, and refused arguments. Devices are
// only ever at 127.0.0.1.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "comm/par_gen.h"
#include "image/banks.h"
#include "run_cli.h"
#include "stand_in_updater.h"
#include "update/tfboot.h"

namespace cs {
namespace {

using test::CliResult;
using test::Read_File;
using test::Run_Cli;
using test::TempDir;

// Each test gets a program folder in its own TempDir and a project "Plant 1" under the projects
// path. The project holds a ParGen.xml made from New_ParGen, with the NTP poll time set to 60.
class CliUpdate : public ::testing::Test {
protected:
    // Texts are loaded first so that rendered messages have wording. Project_Path is built from
    // Projects_Path only after the program folder is set.
    void SetUp() override {
        state.Text_Table.Load_Default_Texts();
        state.Set_Program_Folder(prog.path());
        state.Project_Name = "Plant 1";
        state.Project_Path = state.Projects_Path / "Plant 1";
        std::filesystem::create_directories(state.Project_Path);
        ParGen parGen = New_ParGen();
        parGen.ntpPollTime = "60";
        Save_ParGen(parGen, state.Project_Path / "ParGen.xml");
    }
    CliResult Update(std::vector<std::string> args) {
        args.insert(args.begin(), {"--prog-dir", prog.path().string(), "update", state.Project_Path.string()});
        return Run_Cli(args);
    }
    // Both the window and the command line leave the Ethernet script here, in the program folder.
    std::filesystem::path Script() const { return prog / "Ethernet_Update.xml"; }

    TempDir prog;
    SharedState state;
};

// One way to choose an update: the window's option index and read-back tick, and the command-line
// options expected to give the same script.
struct DryRunCase {
    int optionIndex;
    bool readBack;
    std::vector<std::string> arguments;
};

TEST_F(CliUpdate, DryRunWritesTheScriptTheWindowWritesAndStartsNothing) {
    // The recording updater is installed so that a started_in.txt file would reveal any start
    // despite --dry-run.
    test::Install_Recording_Updater(prog.path());
    // Indexes 0, 1 and 2 pair with firmware+configuration, firmware and configuration. The first
    // case shows that no options means index 0 with read-back on, and the last case gives the
    // options in another order.
    const DryRunCase cases[] = {
        {0, true, {}},
        {0, false, {"--option", "firmware+configuration", "--no-read-back"}},
        {1, true, {"--option", "firmware"}},
        {2, false, {"--no-read-back", "--option", "configuration"}},
    };
    for (const DryRunCase& c : cases) {
        SCOPED_TRACE(c.optionIndex);
        // The address is set before each TFBoot is made, so the window's script names the same
        // device as --ip.
        state.Device_IP = "127.0.0.1";
        TFBoot boot(state);
        boot.Form_Type = TFBoot::FormType::Ethernet;
        boot.FormShow();
        boot.CB_Update_Options->setCurrentIndex(c.optionIndex);
        boot.CB_Update_Option_Read_Back->setChecked(c.readBack);
        boot.Compile_XML_Parameter_New_Boot();
        const std::string fromWindow = Read_File(Script());
        // Removing the window's script means the next read can only find what the command line
        // wrote.
        std::filesystem::remove(Script());

        std::vector<std::string> args{"--ip", "127.0.0.1"};
        args.insert(args.end(), c.arguments.begin(), c.arguments.end());
        args.push_back("--dry-run");
        const CliResult run = Update(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The two scripts must match byte for byte.
        EXPECT_EQ(Read_File(Script()), fromWindow);
        // A dry run prints nothing on standard output.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_TRUE(std::filesystem::exists(Bank1_File(state.Project_Path)));
    EXPECT_TRUE(std::filesystem::exists(Bank2_File(state.Project_Path)));
    // After all cases, both bank files exist and the updater was never started.
    EXPECT_FALSE(std::filesystem::exists(prog / "started_in.txt"));
}

// Each case must end with exit code 2 and some text on standard error. --dry-run is added to every
// case so that a wrongly accepted one still starts nothing.
TEST_F(CliUpdate, WrongArgumentsAreRefusedBeforeAnythingIsWritten) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--ip"},
        {"--ip", "127.0.0.1", "--option", "everything"},
        {"--ip", "localhost"},
        {"--ip", "127.0.0"},
        {"--ip", "127.0.0.256"},
        {"--ip", "+127.0.0.1"},
        {"--ip", "127.0.0.1", "--unknown"},
        {"--ip", "0.0.0.0"},  // the local host would answer for it
        {"--ip", "0.1.2.3"},
        {"--ip", "255.255.255.255"},
        {"--ip", "224.0.0.1"},
        {"--ip", "0x7f.0.0.1"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> all = args;
        all.push_back("--dry-run");
        const CliResult run = Update(all);
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
        EXPECT_FALSE(run.err.empty());
    }
    // A project folder that does not exist is refused with the same code, here without --dry-run.
    const CliResult noFolder =
        Run_Cli({"--prog-dir", prog.path().string(), "update", (prog / "none").string(), "--ip", "127.0.0.1"});
    EXPECT_EQ(noFolder.exitCode, 2);
    // None of the refused runs left a script, nor bank 1 in the valid project.
    EXPECT_FALSE(std::filesystem::exists(Script()));
    EXPECT_FALSE(std::filesystem::exists(Bank1_File(state.Project_Path)));
}

TEST_F(CliUpdate, AddressIsReadAsDecimalNumbersAndWrittenWithoutLeadingZeros) {
    // Each part is read as decimal, so 010 is 10 and not octal 8. The script then holds the
    // address without leading zeros.
    const CliResult run = Update({"--ip", "010.010.010.010", "--dry-run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(Read_File(Script()).find("<IP_Address_Dev>10.10.10.10</IP_Address_Dev>"), std::string::npos);
}

TEST_F(CliUpdate, ProjectWithNoneOfItsFilesNeedsDefaultsToBeSent) {
    // With ParGen.xml gone, the run exits 1 with a message naming --defaults and writes no bank.
    // The same dry run with --defaults exits 0 and writes bank 1.
    std::filesystem::remove(state.Project_Path / "ParGen.xml");
    const CliResult refused = Update({"--ip", "127.0.0.1", "--dry-run"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--defaults"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(Bank1_File(state.Project_Path)));
    const CliResult accepted = Update({"--ip", "127.0.0.1", "--dry-run", "--defaults"});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_TRUE(std::filesystem::exists(Bank1_File(state.Project_Path)));
}

TEST_F(CliUpdate, ProjectThatFailsTheChecksIsNotCompiled) {
    // This hand-written ParGen.xml with only two fields fails the project checks. The run exits 1
    // with the port message and leaves neither bank 1 nor the script.
    test::Write_File(state.Project_Path / "ParGen.xml",
                     "<Par_Gen><NTP_Poll_Time>60</NTP_Poll_Time>"
                     "<IEC61850_Server_Port>10000</IEC61850_Server_Port></Par_Gen>");
    const CliResult run = Update({"--ip", "127.0.0.1", "--dry-run"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Port must be between 0 and 65535"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Bank1_File(state.Project_Path)));
    EXPECT_FALSE(std::filesystem::exists(Script()));
}

TEST_F(CliUpdate, ProjectFolderTheScriptCannotNameIsRefusedBeforeAnythingIsWritten) {
    // A folder name holding a line feed cannot go into the script. The error shows it escaped as
    // \x0A, and nothing is made, not even a bin folder.
    const std::filesystem::path odd = state.Projects_Path / "line\nbreak";
    std::filesystem::create_directories(odd);
    test::Write_File(odd / "ParGen.xml", Read_File(state.Project_Path / "ParGen.xml"));
    const CliResult run =
        Run_Cli({"--prog-dir", prog.path().string(), "update", odd.string(), "--ip", "127.0.0.1", "--dry-run"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line\\x0Abreak"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(odd / "bin"));
    EXPECT_FALSE(std::filesystem::exists(Script()));
}

// Runs that really send echo requests are skipped when this phrase in the error output shows the
// system refuses ICMP.
const char* kNotPermitted = "is not permitted";

TEST_F(CliUpdate, UpdaterEndingWithAnErrorFailsTheUpdate) {
    // Exit code 4 from the updater becomes exit code 1, with a message naming code 4.
    test::Install_Failing_Updater(prog.path(), 4);
    const CliResult run = Update({"--ip", "127.0.0.1"});
    if (run.err.find(kNotPermitted) != std::string::npos) GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("The update program has ended with exit code 4"), std::string::npos) << run.err;
}

// The recording updater must start in the program folder with no arguments and find there the same
// script the run wrote.
TEST_F(CliUpdate, UpdateOfLoopbackRunsTheUpdaterAndEndsWithSuccess) {
    test::Install_Recording_Updater(prog.path());
    const CliResult run = Update({"--ip", "127.0.0.1", "--option", "firmware"});
    if (run.err.find(kNotPermitted) != std::string::npos) GTEST_SKIP() << "ICMP not permitted here";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // pwd -P prints the physical path, so the expected folder is resolved with canonical as well.
    EXPECT_EQ(Read_File(prog / "started_in.txt"), std::filesystem::canonical(prog.path()).string() + "\n");
    EXPECT_EQ(Read_File(prog / "argument_count.txt"), "0\n");
    EXPECT_EQ(Read_File(prog / "script_found.xml"), Read_File(Script()));
}

TEST_F(CliUpdate, MissingUpdaterFailsWithItsNameAndPlace) {
    // With no updater installed, the run exits 1 and names Ethernet_Update and the program folder,
    // yet the script is still left in the program folder.
    const CliResult run = Update({"--ip", "127.0.0.1"});
    if (run.err.find(kNotPermitted) != std::string::npos) GTEST_SKIP() << "ICMP not permitted here";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("The update program is missing: Ethernet_Update. It is expected in the program folder " +
                           prog.path().string()),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::filesystem::exists(Script()));
}

}  // namespace
}  // namespace cs
