// The readable form of bank files.
#include <gtest/gtest.h>

#include "foundation/user_error.h"
#include "image/bank_dump.h"
#include "image_fixture.h"

namespace cs::test {
namespace {

// Lines are matched as substrings, so the dump's order and the lines around them are not checked.
bool Has(const std::string& dump, const std::string& line) { return dump.find(line) != std::string::npos; }

// The full dump of the no-file project: every field is shown at its offset, and the checksum is
// marked valid, with no non-zero bytes outside the fields.
TEST(BankDump, Bank1ListsEveryFieldOfTheRecord) {
    ImageProject project;
    EXPECT_EQ(Dump_Bank(project.Compile().bank1, "bank1.bin"),
              "Bank 1: device parameter record, 2048 bytes, loaded at 0x07000\n"
              "0x000  Constant                          250000\n"
              "0x004  Constant                          250000\n"
              "0x00C  Constant                          9600\n"
              "0x028  EtherNet/IP address               192.168.2.205\n"
              "0x02C  EtherNet/IP subnet mask           255.255.255.0\n"
              "0x030  EtherNet/IP gateway               255.255.255.255\n"
              "0x034  Constant                          10000\n"
              "0x036  Constant                          10001\n"
              "0x038  Constant                          10001\n"
              "0x03C  NTP server name address           0x00000\n"
              "0x040  NTP poll time (s)                 0\n"
              "0x074  EtherNet/IP input size (bytes)    0\n"
              "0x078  EtherNet/IP output size (bytes)   0\n"
              "0x184  IEC 61850 server address          0.0.0.0\n"
              "0x188  IEC 61850 server subnet mask      0.0.0.0\n"
              "0x18C  IEC 61850 server gateway          0.0.0.0\n"
              "0x1B4  Constant                          08 08 08 08 08 08 08 08\n"
              "0x4E8  Flags (bit 0: DHCP on the cable)  0x0000\n"
              "0x514  Host name                         \"\"\n"
              "0x53C  Secondary DNS                     0.0.0.0\n"
              "0x574  IEC 61850 server name             \"\"\n"
              "0x58C  Primary DNS                       0.0.0.0\n"
              "0x5E8  IEC 61850 configuration address   0x80400\n"
              "0x66C  Format version                    \"\"\n"
              "0x7FC  Checksum                          3470 (valid)\n"
              "Other bytes: all zero\n");
}

TEST(BankDump, Bank1ShowsTextsAsTheDeviceReadsThemAndABrokenChecksum) {
    ImageProject project;
    project.ParGen(El("Eth_Conn_Device_Name", "caf\u00E9") + El("Eth_Conn_Enable_DNS", "1") +
                   El("Eth_Conn_DHCP_Cable", "1"));
    Bytes bank = project.Compile().bank1;
    const std::string dump = Dump_Bank(bank, "bank1.bin");
    EXPECT_TRUE(Has(dump, "0x514  Host name                         \"caf\u00E9\"\n")) << dump;
    EXPECT_TRUE(Has(dump, "0x58C  Primary DNS                       8.8.8.8\n")) << dump;
    EXPECT_TRUE(Has(dump, "0x4E8  Flags (bit 0: DHCP on the cable)  0x0001\n")) << dump;
    EXPECT_TRUE(Has(dump, "0x66C  Format version                    \"1.000\"\n")) << dump;

    // The byte changes but the stored checksum does not. The bytes now sum to one more than the
    // stored value, which the dump reports along with the first non-zero byte outside the fields.
    bank[0x010] = 1;  // a byte no field owns
    const std::string broken = Dump_Bank(bank, "bank1.bin");
    const uint32_t stored = Get_U32(bank, 0x7FC);
    EXPECT_TRUE(
        Has(broken, std::to_string(stored) + " (invalid: bytes 0 to 2043 sum to " + std::to_string(stored + 1) + ")"))
        << broken;
    EXPECT_TRUE(Has(broken, "Other bytes: 1 not zero, the first at 0x010\n")) << broken;
}

// The dump follows each pointer of bank 2 to its text and counts the table entries, e.g. one known
// certificate and one variable.
TEST(BankDump, Bank2ResolvesEveryPointerToItsText) {
    ImageProject project;
    project.ParGen(El("NTP_Server_URL", "pool.ntp.org") + El("TLS_Server_Enable", "1") +
                   El("TLS_Server_Enable_Known_Cert", "1") + El("TLS_Server_Key", "-----KEY-----\nabc") +
                   El("TLS_Server_Key_Password", "kp") + El("IEC61850_Server_Password", "pw\u00E9"));
    project.Known_Certs("<row Enable=\"Y\" Certificate=\"CERT\"/>");
    project.Variables(
        "<row Enable=\"Y\" Name=\"V1\" Type=\"Float\" Length=\"4\" Position=\"10\" "
        "Conversion=\"Float to Int\" MultiplicationFactor=\"0,5\" Swap=\"Y\" SwapWord=\"Y\"/>");
    const std::string dump = Dump_Bank(project.Compile().bank2, "bank2.bin");
    // Addresses follow from the layout: the block starts at 0x80400, the 54-byte header ends at
    // 0x80436, the certificate entry (8 bytes) at 0x8043E, and the variable entry (32) at 0x8045E.
    // That is where the empty server certificate text lies. The 17-byte key ("-----KEY-----",
    // newline, "abc") and its zero reach 0x80471. "kp" and its zero reach 0x80474. "pwé" takes one
    // byte per character plus a zero, reaching 0x80478. "0,5" is read as 0.5, whose float bytes
    // show little-endian as "00 00 00 3F".
    const std::vector<std::string> lines = {
        "Bank 2: 1152 bytes, device addresses 0x80000 to 0x8047F\n",
        "NTP server name (0x80000)                \"pool.ntp.org\"\n",
        "IEC 61850 configuration block at 0x80400, 128 bytes\n",
        "  TLS enable                             1 (on)\n",
        "  Key                                    0x8045F, 17 bytes:\n      \"-----KEY-----\"\n      \"abc\"\n",
        "  Key password                           0x80471 \"kp\"\n",
        "  Server certificate                     0x8045E, 0 bytes \"\"\n",
        "  Known certificates                     1 at 0x80436\n",
        "  Server password                        0x80474 \"pw\u00E9\"\n",
        "  Variables                              1 at 0x8043E\n",
        "Known certificate 1 (entry at 0x80436)\n  Certificate                            0x80478, 4 bytes \"CERT\"\n",
        "Variable 1 (entry at 0x8043E)\n  Name                                   0x8047D \"V1\"\n",
        "  Data type                              6 (Float)\n",
        "  Position                               10\n",
        "  Multiplication factor                  0.5 (00 00 00 3F)\n",
        "  Operation                              2 (Float to Int)\n",
        "  Options                                0x0003 bytes swapped, words swapped\n",
    };
    for (const std::string& line : lines) EXPECT_TRUE(Has(dump, line)) << line << "\nin\n" << dump;
}

// Size 1169 is 1024 + 145: the header (54), the certificate entry (8) and two variable entries
// (64) reach 0x8047E. Then come the empty-text byte, "K" (2 with its zero), "ROOT" (5), "CERT"
// (5), "Bit" (4) and "N" (2), ending at 0x80490. Absent texts show as address 0x00000 (none),
// unlike the empty server certificate.
TEST(BankDump, Bank2ListsEveryFieldOfTheBlock) {
    ImageProject project;
    project.ParGen(El("IEC61850_Server_Port", "4000") + El("TLS_Server_Enable", "1") +
                   El("TLS_Server_Enable_Known_Cert", "1") + El("TLS_Server_Key", "K") +
                   El("TLS_Server_Root_Certificate", "ROOT"));
    project.Known_Certs("<row Enable=\"Y\" Certificate=\"CERT\"/>");
    project.Variables(
        "<row Enable=\"Y\" Name=\"Bit\" Type=\"Digital (Bit)\" Position=\"7\" StartBit=\"3\" "
        "ReadOnly=\"Y\"/><row Enable=\"Y\" Name=\"N\" Length=\"2\" Position=\"8\" SwapWord=\"Y\"/>");
    // Header 54 bytes, one certificate entry of 8 and two variable entries of 32 from 0x80436; the
    // empty-text byte at 0x8047E, then K, ROOT, CERT, Bit and N.
    EXPECT_EQ(Dump_Bank(project.Compile().bank2, "bank2.bin"),
              "Bank 2: 1169 bytes, device addresses 0x80000 to 0x80490\n"
              "NTP server name (0x80000)                (none)\n"
              "\n"
              "IEC 61850 configuration block at 0x80400, 145 bytes\n"
              "  Port                                   4000\n"
              "  TLS enable                             1 (on)\n"
              "  Key                                    0x8047F, 1 bytes \"K\"\n"
              "  Key password                           0x00000 (none)\n"
              "  Server certificate                     0x8047E, 0 bytes \"\"\n"
              "  Root certificate                       0x80481, 4 bytes \"ROOT\"\n"
              "  Known certificates                     1 at 0x80436\n"
              "  Server password                        0x00000 (none)\n"
              "  Variables                              2 at 0x8043E\n"
              "\n"
              "Known certificate 1 (entry at 0x80436)\n"
              "  Certificate                            0x80486, 4 bytes \"CERT\"\n"
              "\n"
              "Variable 1 (entry at 0x8043E)\n"
              "  Name                                   0x8048B \"Bit\"\n"
              "  Data type                              2 (Digital (Bit))\n"
              "  Position                               7\n"
              "  Start bit                              3\n"
              "  Length                                 1\n"
              "  Read only                              1\n"
              "  Multiplication factor                  1 (00 00 80 3F)\n"
              "  Operation                              0 (None)\n"
              "  Options                                0x0000\n"
              "\n"
              "Variable 2 (entry at 0x8045E)\n"
              "  Name                                   0x8048F \"N\"\n"
              "  Data type                              4 (Int)\n"
              "  Position                               8\n"
              "  Start bit                              0\n"
              "  Length                                 2\n"
              "  Read only                              0\n"
              "  Multiplication factor                  1 (00 00 80 3F)\n"
              "  Operation                              0 (None)\n"
              "  Options                                0x0002 words swapped\n");
}

// A 1030-character name fills all 1024 bytes of the NTP area with no room for a zero byte, which
// the dump flags.
TEST(BankDump, NtpNameThatFillsItsAreaIsMarked) {
    ImageProject project;
    project.ParGen(El("NTP_Server_URL", std::string(1030, 'n')));
    EXPECT_TRUE(Has(Dump_Bank(project.Compile().bank2, "bank2.bin"), "(fills the area, no zero byte)"));
}

// With no certificate, the first variable entry follows the 54-byte header at bank offset 1078.
TEST(BankDump, PointerOutsideTheFileIsShownNotFollowed) {
    ImageProject project;
    project.Variables("<row Enable=\"Y\" Name=\"V1\"/>");
    Bytes bank2 = project.Compile().bank2;
    const size_t entry = 1024 + 54;
    // Byte 2 of the entry becomes 0x0F, so the name pointer 0x80457 becomes 0xF0457. The dump must
    // print it and not read past the file.
    bank2[entry + 2] = 0x0F;  // Name_Add 0xF0457, beyond the file
    EXPECT_TRUE(Has(Dump_Bank(bank2, "bank2.bin"), "0xF0457 (outside the file)"));
}

TEST(BankDump, RefusesFilesThatAreNeitherBank) {
    ImageProject project;
    const CompiledBanks banks = project.Compile();
    Bytes wrongConstant = banks.bank1;
    wrongConstant[0x00C] = 0;
    Bytes tooManyVariables = banks.bank2;
    // Header byte 46 is set to 2 variable entries, though none are present, so the claimed entries
    // run past the end of the file.
    tooManyVariables[1024 + 46] = 2;  // two variable entries claimed, none in the file
    Bytes wrongKnownAdd = banks.bank2;
    // Header byte 38 changes to 0x37, which the dump takes as a table address that does not match
    // the layout.
    wrongKnownAdd[1024 + 38] = 0x37;
    const struct {
        const char* what;
        Bytes image;
    } cases[] = {
        {"empty", {}},
        {"text", As_Bytes("<Par_Gen/>")},
        {"2048 zero bytes", Bytes(2048, 0)},
        {"bank 1 with a wrong constant", wrongConstant},
        {"bank 1 cut short", Span(banks.bank1, 0, 2044)},
        {"bank 2 cut inside the header", Span(banks.bank2, 0, 1050)},
        {"bank 2 claiming variables it lacks", tooManyVariables},
        {"bank 2 with a wrong table address", wrongKnownAdd},
        {"larger than bank 2", Bytes(0x80001, 0)},
    };
    // Every malformed image must end in the same message naming the file, never a partial dump.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Dump_Bank(c.image, "some.bin");
            ADD_FAILURE() << "dumped";
        } catch (const UserError& error) {
            EXPECT_TRUE(Has(error.what(), "some.bin is neither a bank 1 nor a bank 2 image")) << error.what();
        }
    }
}

// The no-file project's bank 2 is 1079 bytes, so its block is 1079 - 1024 = 55 bytes.
TEST(BankDump, ReadsTheFile) {
    ImageProject project;
    Save_Banks(project.Compile(), project.dir.path());
    EXPECT_TRUE(Has(Dump_Bank_File(Bank1_File(project.dir.path())), "3470 (valid)"));
    EXPECT_TRUE(Has(Dump_Bank_File(Bank2_File(project.dir.path())), "55 bytes"));
    // A missing file is a UserError, not a crash.
    EXPECT_THROW(Dump_Bank_File(project.dir / "missing.bin"), UserError);
}

}  // namespace
}  // namespace cs::test
