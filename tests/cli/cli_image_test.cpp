// cs40518-cli compile and dump: the same banks as the core, readable dumps, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "foundation/path_text.h"
#include "image/banks.h"
#include "run_cli.h"
#include "support/temp_dir.h"

namespace cs::test {
namespace {

// A project with something in every part of both banks.
void Write_Project(const std::filesystem::path& dir) {
    // The key contains a newline, the factor uses a decimal comma, and a version comment follows
    // the root element. Each of these must come through compilation.
    std::filesystem::create_directories(dir);
    Write_File(
        dir / "ParGen.xml",
        "<Par_Gen><IEC61850_Server_IP1>10</IEC61850_Server_IP1><IEC61850_Server_Password>pw</IEC61850_Server_Password>"
        "<Eth_Conn_Device_Name>gw</Eth_Conn_Device_Name><TLS_Server_Enable>1</TLS_Server_Enable>"
        "<TLS_Server_Enable_Known_Cert>1</TLS_Server_Enable_Known_Cert><TLS_Server_Key>K\nEY</TLS_Server_Key>"
        "<NTP_Server_URL>pool.ntp.org</NTP_Server_URL><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>"
        "<!--SW_VERSION = 1.000-->");
    Write_File(dir / "IEC61850_Variables.xml",
               "<IEC61850_Variables><row Enable=\"Y\" Name=\"V1\" Type=\"Float\" Length=\"4\" Position=\"10\" "
               "MultiplicationFactor=\"1,5\" Conversion=\"None\"/></IEC61850_Variables>");
    Write_File(dir / "TLS_Known_Cert.xml",
               "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"CERT\"/></TLS_Server_Known_Cert>");
}

// The file is read whole, so the comparison covers every byte, including the length.
Bytes File_Bytes(const std::filesystem::path& file) {
    const std::string text = Read_File(file);
    return Bytes(text.begin(), text.end());
}

TEST(CliCompile, WritesTheSameBanksAsTheCore) {
    TempDir dir;
    const std::filesystem::path project = dir / "Plant 1";  // a blank in the name, as users write them
    Write_Project(project);
    // The core's banks for the same folder are the reference the CLI output must match byte for
    // byte.
    const CompiledBanks core = Compile_Banks(Make_Project_Files(project));

    const CliResult run = Run_Cli({"compile", project.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(File_Bytes(Bank1_File(project)), core.bank1);
    EXPECT_EQ(File_Bytes(Bank2_File(project)), core.bank2);
    EXPECT_NE(run.out.find("bank2.bin: " + std::to_string(core.bank2.size()) + " bytes"), std::string::npos) << run.out;
}

TEST(CliCompile, FolderNamedBeyondAsciiIsNamedAsGiven) {
    TempDir dir;
    // The folder name goes to the CLI as UTF-8. Output and error messages must show it the same
    // way, not escaped or re-encoded.
    const std::filesystem::path project = dir.path() / Path_From_Utf8("Umspannwerk S\u00FCd");
    Write_Project(project);
    const CliResult run = Run_Cli({"compile", Utf8_From_Path(project)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(Utf8_From_Path(Bank2_File(project)) + ": "), std::string::npos) << run.out;
    EXPECT_EQ(File_Bytes(Bank2_File(project)), Compile_Banks(Make_Project_Files(project)).bank2);

    const std::string missing = Utf8_From_Path(dir.path()) + "/\u5909\u96FB\u6240";  // 変電所
    const CliResult refused = Run_Cli({"validate", missing});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "No project folder " + missing + "\n");
}

TEST(CliCompile, DeclarationAndCommentsInTheFilesGiveTheSameBanks) {
    TempDir dir;
    Write_Project(dir / "plain");
    Write_Project(dir / "declared");
    for (const char* name : {"ParGen.xml", "IEC61850_Variables.xml", "TLS_Known_Cert.xml"}) {
        std::string text = Read_File(dir / "declared" / name);
        // A comment between the rows, then a declaration and a comment before the root.
        text.insert(text.find("><") + 1, "<!-- note -->\n");
        Write_File(dir / "declared" / name,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved by hand -->\n" + text);
    }
    ASSERT_EQ(Run_Cli({"compile", (dir / "plain").string()}).exitCode, 0);
    const CliResult run = Run_Cli({"compile", (dir / "declared").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(File_Bytes(Bank1_File(dir / "declared")), File_Bytes(Bank1_File(dir / "plain")));
    EXPECT_EQ(File_Bytes(Bank2_File(dir / "declared")), File_Bytes(Bank2_File(dir / "plain")));
    // Comparing with a compile of a folder that has none of the files rules out both banks
    // matching only because both fell back to defaults.
    EXPECT_NE(File_Bytes(Bank2_File(dir / "declared")), Compile_Banks(Make_Project_Files(dir / "none")).bank2);
}

TEST(CliCompile, IllFormedFileIsReportedAndNoBankWritten) {
    TempDir dir;
    Write_Project(dir.path());
    Write_File(dir / "TLS_Known_Cert.xml", "<TLS_Server_Known_Cert>\n<row>");
    const CliResult run = Run_Cli({"compile", dir.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("TLS_Known_Cert.xml"), std::string::npos) << run.err;
    // When reading fails, no bin folder appears, so no half-written banks are left behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "bin"));
}

TEST(CliCompile, RefusalsAndFailuresExitNonZero) {
    TempDir dir;
    // The 530000-byte key is refused with exit code 1, and the message quotes the limit 523264.
    Write_File(dir / "ParGen.xml", "<Par_Gen><TLS_Server_Key>" + std::string(530000, 'k') +
                                       "</TLS_Server_Key><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>");
    CliResult run = Run_Cli({"compile", dir.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("523264"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "bin"));

    std::filesystem::remove(dir / "ParGen.xml");
    // A plain file named bin keeps the output folder from being created. --defaults is needed
    // because the folder now holds none of the project files.
    Write_File(dir / "bin", "a file where the folder belongs");
    run = Run_Cli({"compile", dir.path().string(), "--defaults"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Cannot create"), std::string::npos) << run.err;

    // A missing folder and a missing argument are input errors with exit code 2, not refusals with
    // 1.
    EXPECT_EQ(Run_Cli({"compile", (dir / "missing").string()}).exitCode, 2);
    EXPECT_EQ(Run_Cli({"compile"}).exitCode, 2);
}

// compile sends only what validate accepts; --no-check leaves the compiler's own reading rules alone.
TEST(CliCompile, ProjectThatFailsTheChecksIsRefusedUnlessNoCheckIsGiven) {
    TempDir dir;
    Write_Project(dir.path());
    std::string rows;
    // There are 51 rows, one more than the 50 the message allows. Each row is 2 bytes long at
    // position i*2, so the rows sit side by side and the row count is the only check that fails.
    for (int i = 1; i <= 51; ++i)
        rows += "<row Enable=\"Y\" Name=\"V" + std::to_string(i) + "\" Type=\"Int\" Length=\"2\" Position=\"" +
                std::to_string(i * 2) + "\" Conversion=\"None\"/>";
    Write_File(dir / "IEC61850_Variables.xml", "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    CliResult run = Run_Cli({"compile", dir.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Too many rows in IEC61850_Variables.xml: the table holds at most 50 rows\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "bin"));
    // validate prints on stdout the same text that compile writes on stderr.
    EXPECT_EQ(Run_Cli({"validate", dir.path().string()}).out, run.err);

    run = Run_Cli({"compile", dir.path().string(), "--no-check"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With --no-check the bank equals what Compile_Banks makes, so the core compiler does not
    // refuse the 51 rows itself.
    EXPECT_EQ(File_Bytes(Bank2_File(dir.path())), Compile_Banks(Make_Project_Files(dir.path())).bank2);
}

TEST(CliCompile, ProjectWithNoneOfItsFilesNeedsDefaults) {
    TempDir dir;
    CliResult run = Run_Cli({"compile", dir.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("none of ParGen.xml, IEC61850_Variables.xml and TLS_Known_Cert.xml"), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "bin"));
    // --defaults is also accepted before the folder argument.
    run = Run_Cli({"compile", "--defaults", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(Bank1_File(dir.path())));
}

TEST(CliCompile, PathLongerThanTheSystemAllowsIsReportedAsSuch) {
    TempDir dir;
    std::string manyFolders;
    for (int i = 0; i < 2100; ++i) manyFolders += "a/";
    // One name of 300 bytes and one path of 4200 bytes: the first goes past the usual 255-byte
    // name limit, the second past the usual 4096-byte path limit. Both must be reported with the
    // system's "File name too long", never as a missing folder.
    for (const std::filesystem::path& path : {dir / std::string(300, 'b'), dir / manyFolders}) {
        for (const char* command : {"compile", "validate"}) {
            const CliResult run = Run_Cli({command, path.string()});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_NE(run.err.find("File name too long"), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("No project folder"), std::string::npos) << run.err;
        }
    }
}

// GCC names the address sanitiser with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define CS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Either branch defines the same flag. The test below only asks whether it is defined.
#define CS_ADDRESS_SANITIZER 1
#endif
#endif

TEST(CliCompile, RunningOutOfMemoryEndsWithAMessage) {
#if defined(CS_ADDRESS_SANITIZER)
    // GTEST_SKIP returns from the test body, so the memory limit is never applied under the
    // sanitiser.
    GTEST_SKIP() << "an address space limit and the address sanitiser do not go together";
#endif
    TempDir dir;
    Write_File(dir / "ParGen.xml",
               "<Par_Gen><TLS_Server_Key>" + std::string(150'000'000, 'k') + "</TLS_Server_Key></Par_Gen>");
    // The key is far larger than the limit passed here allows, so reading it runs out of memory.
    // The run must end with exit code 2 and a message.
    const CliResult run = Run_Cli_With_Memory_Limit({"compile", dir.path().string()}, 250'000);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("Out of memory"), std::string::npos) << run.err;
}

TEST(CliDump, PrintsBothBanksAndRefusesOtherFiles) {
    TempDir dir;
    Write_Project(dir.path());
    ASSERT_EQ(Run_Cli({"compile", dir.path().string()}).exitCode, 0);

    CliResult run = Run_Cli({"dump", Bank1_File(dir.path()).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The address line and "(valid)" come from bank 1 and show that the dump reads the values
    // written by Write_Project.
    EXPECT_NE(run.out.find("IEC 61850 server address          10.168.0.10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(valid)"), std::string::npos) << run.out;

    run = Run_Cli({"dump", Bank2_File(dir.path()).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"pool.ntp.org\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("4 bytes \"CERT\""), std::string::npos) << run.out;
    // 00 00 C0 3F is 1.5 as a little-endian IEEE 754 single. The dump shows both the value read
    // from "1,5" and its bytes.
    EXPECT_NE(run.out.find("1.5 (00 00 C0 3F)"), std::string::npos) << run.out;

    run = Run_Cli({"dump", (dir / "ParGen.xml").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("is neither a bank 1 nor a bank 2 image"), std::string::npos) << run.err;
    // A refused file leaves stdout empty, so no partial dump is printed.
    EXPECT_TRUE(run.out.empty());
}

TEST(CliDump, RefusesFilesNoBankCanBeAtOnce) {
    TempDir dir;
    // 0x80001 is 524289 bytes, one more than the 524288 named in the message.
    Write_File(dir / "big.bin", std::string(0x80001, '\0'));
    CliResult run = Run_Cli({"dump", (dir / "big.bin").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("more than the 524288"), std::string::npos) << run.err;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Through the link, /dev/zero would never end, and a FIFO with no writer would block. Both are
    // refused before being read, judged by what the link points at.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.bin");
    for (const char* name : {"fifo", "zero.bin"}) {
        SCOPED_TRACE(name);
        run = Run_Cli({"dump", (dir / name).string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("not a plain file"), std::string::npos) << run.err;
    }
}

// 16,000 certificate entries that all point at one text of 390 KB: the text is shown once.
TEST(CliDump, OutputStaysASmallMultipleOfTheFile) {
    const std::filesystem::path crafted =
        std::filesystem::path(CS_SOURCE_DIR) / "fuzz/regressions/bank_dump/many_certificates_one_long_text.bin";
    const CliResult run = Run_Cli({"dump", crafted.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Showing the shared text only once keeps the dump under 64 times the file size, even with
    // 16,000 entries that point at it.
    EXPECT_LT(run.out.size(), 64u * std::filesystem::file_size(crafted));
    EXPECT_NE(run.out.find("Known certificate 16000"), std::string::npos);
    EXPECT_NE(run.out.find("sharing bytes with a text shown above"), std::string::npos);
}

}  // namespace
}  // namespace cs::test
