// Compiling a project into both banks and writing them to its bin folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/atomic_file.h"
#include "foundation/user_error.h"
#include "image_fixture.h"

namespace cs::test {
namespace {

// A project touching every part of both banks.
void Fill_Project(const ImageProject& project) {
    // Touches the IEC 61850 address and gateway, password, host name, DNS, TLS key, known
    // certificates, NTP name and poll time, plus a float and a bit variable.
    project.ParGen(El("IEC61850_Server_IP1", "10") + El("IEC61850_Server_EN_GAT", "1") +
                   El("IEC61850_Server_Password", "secret") + El("Eth_Conn_Device_Name", "gw-1") +
                   El("Eth_Conn_Enable_DNS", "1") + El("TLS_Server_Enable", "1") +
                   El("TLS_Server_Enable_Known_Cert", "1") + El("TLS_Server_Key", "-----KEY-----\nabc") +
                   El("NTP_Server_URL", "pool.ntp.org") + El("NTP_Poll_Time", "60"));
    project.Variables(
        "<row Enable=\"Y\" Name=\"V1\" Type=\"Float\" Length=\"4\" Position=\"10\" "
        "MultiplicationFactor=\"0,5\"/><row Enable=\"Y\" Name=\"B\" Type=\"Digital (Bit)\"/>");
    project.Known_Certs("<row Enable=\"Y\" Certificate=\"CERT\"/>");
}

// Compile and save, as the main window's step 5 does.
void Update_Banks(const ImageProject& project) { Save_Banks(project.Compile(), project.dir.path()); }

TEST(Banks, NtpServerNameFillsTheFirst1024BytesOfBank2) {
    std::string name;
    // The name cycles a to z so a cut at the wrong length would show up as different bytes.
    for (int i = 0; i < 1030; ++i) name += static_cast<char>('a' + i % 26);
    ImageProject project;
    project.ParGen(El("NTP_Server_URL", name));
    const CompiledBanks banks = project.Compile();
    // Only the first 1024 characters are kept and no zero byte follows them; bank 1 still points
    // at 0x80000.
    EXPECT_EQ(Span(banks.bank2, 0, 1024), As_Bytes(name.substr(0, 1024)));  // no zero byte after it
    EXPECT_EQ(Span(banks.bank2, 1024, 2), Hex("66 00"));                    // the block follows at once
    EXPECT_EQ(Get_U32(banks.bank1, 0x03C), 0x80000u);
}

TEST(Banks, ShortNtpServerNameIsAOneByteTextFollowedByZeros) {
    ImageProject project;
    project.ParGen(El("NTP_Server_URL", "ntp-\u00E9\u20AC"));
    const CompiledBanks banks = project.Compile();
    // Each character takes one byte: é gives E9 and € gives AC. Bytes 6 to 1023 are then zero.
    EXPECT_EQ(Span(banks.bank2, 0, 7), Hex("6E 74 70 2D E9 AC 00"));
    EXPECT_EQ(Span(banks.bank2, 6, 1018), Bytes(1018, 0));
}

// A second compile must write the same bytes, so the bank files depend on nothing but the project.
TEST(Banks, CompilingTwiceGivesIdenticalFiles) {
    ImageProject project;
    Fill_Project(project);
    Update_Banks(project);
    const std::string bank1 = Read_File(Bank1_File(project.dir.path()));
    const std::string bank2 = Read_File(Bank2_File(project.dir.path()));
    Update_Banks(project);
    EXPECT_EQ(Read_File(Bank1_File(project.dir.path())), bank1);
    EXPECT_EQ(Read_File(Bank2_File(project.dir.path())), bank2);
    EXPECT_EQ(bank1.size(), 2048u);
}

// A fresh project compiled after a full one must get the no-file values: no NTP pointer, a zeroed
// NTP area, checksum 3470 and a 1079-byte bank 2.
TEST(Banks, NothingOfAnEarlierProjectReachesTheNextCompile) {
    ImageProject withNtp;
    Fill_Project(withNtp);
    ASSERT_EQ(Get_U32(withNtp.Compile().bank1, 0x03C), 0x80000u);
    ImageProject withoutFiles;
    const CompiledBanks banks = withoutFiles.Compile();
    EXPECT_EQ(Get_U32(banks.bank1, 0x03C), 0u);
    EXPECT_EQ(Span(banks.bank2, 0, 1024), Bytes(1024, 0));
    EXPECT_EQ(Get_U32(banks.bank1, 0x7FC), 3470u);
    EXPECT_EQ(banks.bank2.size(), 1079u);
}

TEST(Banks, SaveCreatesTheBinFolderAndReplacesLongerFiles) {
    ImageProject project;
    Fill_Project(project);
    const CompiledBanks banks = project.Compile();
    Save_Banks(banks, project.dir.path());
    EXPECT_EQ(As_Bytes(Read_File(project.dir / "bin/bank1.bin")), banks.bank1);
    EXPECT_EQ(As_Bytes(Read_File(project.dir / "bin/bank2.bin")), banks.bank2);

    // A longer file left in place must be replaced whole, not overwritten only up to the new
    // length.
    Write_File(project.dir / "bin/bank2.bin", std::string(5000, 'x'));
    Save_Banks(banks, project.dir.path());
    EXPECT_EQ(As_Bytes(Read_File(project.dir / "bin/bank2.bin")), banks.bank2);
}

TEST(Banks, SaveReportsWhatCannotBeWritten) {
    ImageProject project;
    const CompiledBanks banks = project.Compile();
    {
        SCOPED_TRACE("disk full");
        // A limit of 100 bytes stops the 2048-byte bank 1 first, so the error names bank1.bin and
        // no bank1.bin may remain.
        Set_Write_Limit_For_Tests(100);
        try {
            Save_Banks(banks, project.dir.path());
            ADD_FAILURE() << "a failed write was reported as success";
        } catch (const UserError& error) {
            EXPECT_NE(std::string(error.what()).find("bank1.bin"), std::string::npos) << error.what();
        }
        Set_Write_Limit_For_Tests(-1);
        EXPECT_FALSE(std::filesystem::exists(project.dir / "bin/bank1.bin"));
    }
    {
        SCOPED_TRACE("bin is a file");
        ImageProject blocked;
        // A plain file named "bin" blocks creating the folder.
        Write_File(blocked.dir / "bin", "");
        try {
            Save_Banks(banks, blocked.dir.path());
            ADD_FAILURE() << "no bin folder, yet no error";
        } catch (const UserError& error) {
            EXPECT_NE(std::string(error.what()).find("Cannot create"), std::string::npos) << error.what();
        }
    }
    SCOPED_TRACE("project folder gone");
    // A missing project folder must not be created by the save.
    EXPECT_THROW(Save_Banks(banks, project.dir / "gone"), UserError);
    EXPECT_FALSE(std::filesystem::exists(project.dir / "gone"));
}

TEST(Banks, IllFormedProjectFileStopsTheCompileAndWritesNoBankFile) {
    for (const char* file : {"ParGen.xml", "IEC61850_Variables.xml", "TLS_Known_Cert.xml"}) {
        SCOPED_TRACE(file);
        ImageProject project;
        Fill_Project(project);
        Update_Banks(project);
        const std::string bank1 = Read_File(Bank1_File(project.dir.path()));
        const std::string bank2 = Read_File(Bank2_File(project.dir.path()));

        Write_File(project.dir / file, "<root>\n<row Enable=\"Y\">\n</root>");
        try {
            Update_Banks(project);
            ADD_FAILURE() << "ill-formed XML was compiled";
        } catch (const UserError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find("line 3"), std::string::npos) << message;
        }
        EXPECT_EQ(Read_File(Bank1_File(project.dir.path())), bank1);
        EXPECT_EQ(Read_File(Bank2_File(project.dir.path())), bank2);
    }
}

TEST(Banks, UnreadableProjectFileStopsTheCompile) {
    ImageProject project;
    // A folder where the variables file should be must stop the compile, not be read as no file.
    std::filesystem::create_directory(project.dir / "IEC61850_Variables.xml");
    EXPECT_THROW(project.Compile(), UserError);
}

TEST(Banks, ProjectFileThatCannotBeLookedAtIsReportedNotTakenAsMissing) {
    ImageProject project;
    ProjectFiles files = project.Files();
    // A path the system refuses must raise an error rather than count as a missing ParGen.xml with
    // its defaults.
    files.ParGen = project.dir / std::string(300, 'x') / "ParGen.xml";  // a name the system refuses
    EXPECT_THROW(Compile_Banks(files), UserError);
}

TEST(Banks, RefusedCompileLeavesThePreviousBankFiles) {
    ImageProject project;
    Update_Banks(project);
    const std::string bank2 = Read_File(Bank2_File(project.dir.path()));
    // A 600000-character root certificate does not fit bank 2, so the compile throws and bank2.bin
    // keeps its earlier bytes.
    project.ParGen(El("TLS_Server_Root_Certificate", std::string(600000, 'r')));
    EXPECT_THROW(Update_Banks(project), BankCapacityError);
    EXPECT_EQ(Read_File(Bank2_File(project.dir.path())), bank2);
}

// Both bank files as they stand.
std::pair<std::string, std::string> Bank_Pair(const ImageProject& project) {
    // Read as raw bytes so a mixed old and new pair shows up as unequal.
    return {Read_File(Bank1_File(project.dir.path())), Read_File(Bank2_File(project.dir.path()))};
}

// A save that fails or is killed while bank 2 is written leaves the old pair, never a new bank 1 beside
// an old bank 2 (bank 1 would point at an NTP name bank 2 does not hold).
TEST(Banks, BothBankFilesChangeTogetherOrNotAtAll) {
    enum class Fault { DiskFullInBank2, Bank2WriteProtected, KilledInBank2 };
    for (const Fault fault : {Fault::DiskFullInBank2, Fault::Bank2WriteProtected, Fault::KilledInBank2}) {
        SCOPED_TRACE(static_cast<int>(fault));
        ImageProject project;
        Update_Banks(project);
        const auto before = Bank_Pair(project);
        // The NTP name changes bank 1's pointer, and a 4000-byte key makes bank 2 larger than the
        // 3000-byte limit.
        project.ParGen(El("NTP_Server_URL", "pool.ntp.org") + El("NTP_Poll_Time", "60") +
                       El("TLS_Server_Key", std::string(4000, 'k')));
        const CompiledBanks banks = project.Compile();
        ASSERT_GT(banks.bank2.size(), 3000u);
        const long long limit = 3000;  // bank 1 (2048 bytes) fits, bank 2 does not
        switch (fault) {
        case Fault::DiskFullInBank2:
            Set_Write_Limit_For_Tests(limit);
            EXPECT_THROW(Save_Banks(banks, project.dir.path()), UserError);
            Set_Write_Limit_For_Tests(-1);
            break;
        case Fault::Bank2WriteProtected:
            std::filesystem::permissions(Bank2_File(project.dir.path()), std::filesystem::perms::owner_read);
            EXPECT_THROW(Save_Banks(banks, project.dir.path()), UserError);
            // Write permission is given back so the save below and the removal of the temporary
            // folder can work.
            std::filesystem::permissions(Bank2_File(project.dir.path()), std::filesystem::perms::owner_all);
            break;
        case Fault::KilledInBank2: {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // In the child only, so the kill ends just the child and the parent checks the
                // files it left.
                Set_Write_Limit_For_Tests(limit);
                Set_Kill_At_Write_Limit_For_Tests(true);
                try {
                    Save_Banks(banks, project.dir.path());
                } catch (...) {
                }
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
            break;
        }
        }
        // After each fault the old pair is intact; a save without faults must then write the new
        // pair.
        EXPECT_EQ(Bank_Pair(project), before);
        Save_Banks(banks, project.dir.path());
        EXPECT_EQ(Bank_Pair(project), std::make_pair(std::string(banks.bank1.begin(), banks.bank1.end()),
                                                     std::string(banks.bank2.begin(), banks.bank2.end())));
    }
}

TEST(Banks, NextSaveRemovesTemporaryBankFilesOfAKilledCompile) {
    ImageProject project;
    Update_Banks(project);
    const std::filesystem::path bin = project.dir / "bin";
    // Files named after a bank with a random suffix are the kind a killed save leaves; the next
    // save must remove them.
    for (const char* name : {"bank1.bin.aB3xY9", "bank2.bin.Q0w1E2"}) Write_File(bin / name, "left over");
    // These names look alike but must be kept.
    for (const char* name : {"bank1.bin.old", "bank2.bin.copy-1", "notes.txt"}) Write_File(bin / name, "mine");
    Update_Banks(project);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(bin)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"bank1.bin", "bank2.bin", "bank1.bin.old", "bank2.bin.copy-1", "notes.txt"}));
}

TEST(Banks, BankFilesLieInTheProjectsBinFolder) {
    EXPECT_EQ(Bank1_File("/p/Plant"), std::filesystem::path("/p/Plant/bin/bank1.bin"));
    EXPECT_EQ(Bank2_File("/p/Plant"), std::filesystem::path("/p/Plant/bin/bank2.bin"));
    // Device load addresses of the two banks, which the dump's header lines use.
    EXPECT_EQ(kBank1DeviceAddress, 0x07000u);
    EXPECT_EQ(kBank2DeviceAddress, 0x80000u);
}

}  // namespace
}  // namespace cs::test
