// Bank 1: the 2048-byte parameter record read from ParGen.xml.
#include <gtest/gtest.h>

#include "image/bank1.h"
#include "image_fixture.h"

namespace cs::test {
namespace {

// Copies the bytes parsed from hex pairs such as "90 D0 03 00" into `image` starting at `offset`;
// the caller keeps `offset` plus their count within the image.
void Put(Bytes& image, size_t offset, const std::string& pairs) {
    const Bytes bytes = Hex(pairs);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<ptrdiff_t>(offset));
}

// The constants every bank 1 holds, whatever the project.
Bytes Constants_Only() {
    // Bank 1 is always 2048 bytes. Every byte not set here is expected to be zero.
    Bytes image(2048, 0);
    Put(image, 0x000, "90 D0 03 00");
    Put(image, 0x004, "90 D0 03 00");
    Put(image, 0x00C, "80 25 00 00");
    Put(image, 0x034, "10 27 11 27 11 27");
    Put(image, 0x1B4, "08 08 08 08 08 08 08 08");
    Put(image, 0x5E8, "00 04 08 00");
    return image;
}

// With no project files, bank 1 still gets an EtherNet/IP address and mask. Its checksum 3470 is
// 0x0D8E, stored little-endian as "8E 0D 00 00" at 0x7FC.
TEST(Bank1, ProjectWithoutFilesHoldsTheConstantsAndChecksum3470) {
    ImageProject project;
    Bytes expected = Constants_Only();
    Put(expected, 0x028, "C0 A8 02 CD FF FF FF 00 FF FF FF FF");
    Put(expected, 0x7FC, "8E 0D 00 00");
    EXPECT_EQ(Hex_Dump(project.Compile().bank1), Hex_Dump(expected));
}

// A ParGen.xml holding only its root element gives different defaults from having no ParGen.xml at
// all: poll time, sizes, server name and version appear, and the EtherNet/IP address changes.
TEST(Bank1, ParGenWithOnlyItsRootTakesEveryDefaultAndChecksum7101) {
    ImageProject project;
    project.ParGen("");
    Bytes expected = Constants_Only();
    Put(expected, 0x028, "C0 A8 00 05 FF FF FF 00 FF FF FF FF");  // EtherNet/IP, gateway off
    Put(expected, 0x040, "E8 03 00 00");                          // poll time 1000
    Put(expected, 0x074, "F0 01 00 00 F0 01 00 00");              // 496 in, 496 out
    Put(expected, 0x184, "C0 A8 00 0A FF FF FF 00 FF FF FF FF");  // IEC 61850, gateway off
    Put(expected, 0x574, "47 61 74 65 77 61 79");                 // "Gateway"
    Put(expected, 0x66C, "31 2E 30 30 30");                       // "1.000"
    Put(expected, 0x7FC, "BD 1B 00 00");
    EXPECT_EQ(Hex_Dump(project.Compile().bank1), Hex_Dump(expected));
}

// The declaration and comment must be skipped for the same elements to give the same bank. The
// root-only project must differ, which proves the elements after the comment were read.
TEST(Bank1, DeclarationAndCommentsBeforeTheRootAreSkipped) {
    const std::string body = El("NTP_Poll_Time", "5") + El("EtherNetIP_IP1", "10");
    ImageProject declared;
    Write_File(declared.dir / "ParGen.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved by hand -->\n<Par_Gen>" + body + "</Par_Gen>");
    ImageProject plain;
    plain.ParGen(body);
    ImageProject rootOnly;
    rootOnly.ParGen("");
    EXPECT_EQ(declared.Compile().bank1, plain.Compile().bank1);
    EXPECT_NE(declared.Compile().bank1, rootOnly.Compile().bank1);
}

// Builds the four elements prefix1 to prefix4; e.g. Octets("EtherNetIP_IP", 10, 20, 30, 40) gives
// EtherNetIP_IP1=10 through EtherNetIP_IP4=40.
std::string Octets(const std::string& prefix, int a, int b, int c, int d) {
    return El(prefix + "1", std::to_string(a)) + El(prefix + "2", std::to_string(b)) +
           El(prefix + "3", std::to_string(c)) + El(prefix + "4", std::to_string(d));
}

// Gives `count` copies of a hex pair for Hex, e.g. Repeated("68", 3) is "68 68 68 ".
std::string Repeated(const std::string& pair, int count) {
    std::string pairs;
    for (int i = 0; i < count; ++i) pairs += pair + " ";
    return pairs;
}

// One reading rule: the ParGen elements, and the bytes expected at `offset` of bank 1.
struct FieldCase {
    const char* what;
    std::string elements;
    size_t offset;
    std::string bytes;
};

TEST(Bank1, ReadingRulesOfParGen) {
    const std::string gateway = Octets("IEC61850_Server_GAT", 10, 0, 0, 1);
    const std::string dns = El("Eth_Conn_Enable_DNS", "1");
    const std::string longNtp(1030, 'n');
    // The cases pin the parse rules. A flag counts only when its text is exactly "1"; "true", "01"
    // and "Y" are off. A number with blanks, letters, no text or beyond 32 bits takes the default.
    // A number that parses keeps its low 8 bits for an octet: 300 is 0x12C, so 0x2C, and -1 gives
    // 0xFF. Poll time 3600 is 0x0E10, so "10 0E 00 00". 4294967297 is 2^32 + 1 and so takes the
    // default.
    const std::vector<FieldCase> cases = {
        {"IEC 61850 gateway on", El("IEC61850_Server_EN_GAT", "1") + gateway, 0x18C, "0A 00 00 01"},
        {"IEC 61850 gateway off", El("IEC61850_Server_EN_GAT", "0") + gateway, 0x18C, "FF FF FF FF"},
        {"IEC 61850 gateway flag missing", gateway, 0x18C, "FF FF FF FF"},
        {"IEC 61850 gateway flag true", El("IEC61850_Server_EN_GAT", "true") + gateway, 0x18C, "FF FF FF FF"},
        {"flag 01 is not 1", El("IEC61850_Server_EN_GAT", "01") + gateway, 0x18C, "FF FF FF FF"},
        {"gateway on, octets missing", El("IEC61850_Server_EN_GAT", "1"), 0x18C, "C0 A8 00 01"},
        {"older names of an earlier version",
         Octets("Ethernet_IP", 10, 1, 2, 3) + Octets("Ethernet_SM", 255, 255, 0, 0) +
             Octets("Ethernet_GAT", 10, 1, 2, 254) + El("Ethernet_EN_GAT", "1"),
         0x184, "0A 01 02 03 FF FF 00 00 0A 01 02 FE"},
        {"current name wins over the older", El("IEC61850_Server_IP1", "11") + El("Ethernet_IP1", "10"), 0x184,
         "0B A8 00 0A"},
        {"current name not an integer: default, not the older",
         El("IEC61850_Server_IP1", "abc") + El("Ethernet_IP1", "10"), 0x184, "C0 A8 00 0A"},
        {"EtherNet/IP address", Octets("EtherNetIP_IP", 10, 20, 30, 40), 0x028, "0A 14 1E 28"},
        {"EtherNet/IP mask", Octets("EtherNetIP_SM", 255, 255, 0, 0), 0x02C, "FF FF 00 00"},
        {"EtherNet/IP gateway on", El("EtherNetIP_EN_GAT", "1") + Octets("EtherNetIP_GAT", 10, 0, 0, 9), 0x030,
         "0A 00 00 09"},
        {"EtherNet/IP gateway on, octets missing", El("EtherNetIP_EN_GAT", "1"), 0x030, "C0 A8 00 01"},
        {"EtherNet/IP gateway off", Octets("EtherNetIP_GAT", 10, 0, 0, 9), 0x030, "FF FF FF FF"},
        {"octet 300 keeps its low 8 bits", El("EtherNetIP_IP1", "300"), 0x028, "2C A8 00 05"},
        {"octet -1 keeps its low 8 bits", El("EtherNetIP_IP1", "-1"), 0x028, "FF A8 00 05"},
        {"octet abc takes the default", El("EtherNetIP_IP1", "abc"), 0x028, "C0 A8 00 05"},
        {"empty octet takes the default", El("EtherNetIP_IP1", ""), 0x028, "C0 A8 00 05"},
        {"octet with blanks takes the default", El("EtherNetIP_IP1", " 10"), 0x028, "C0 A8 00 05"},
        {"DHCP on", El("Eth_Conn_DHCP_Cable", "1"), 0x4E8, "01 00"},
        {"DHCP Y is off", El("Eth_Conn_DHCP_Cable", "Y"), 0x4E8, "00 00"},
        {"DNS on, octets missing", dns, 0x53C, "08 08 04 04"},
        {"DNS on, primary default", dns, 0x58C, "08 08 08 08"},
        {"DNS on, secondary", dns + Octets("Eth_Conn_Secondary_DNS", 1, 0, 0, 2), 0x53C, "01 00 00 02"},
        {"DNS on, primary", dns + Octets("Eth_Conn_Primary_DNS", 9, 9, 9, 9), 0x58C, "09 09 09 09"},
        {"DNS off with octets present",
         El("Eth_Conn_Enable_DNS", "0") + Octets("Eth_Conn_Primary_DNS", 9, 9, 9, 9) +
             Octets("Eth_Conn_Secondary_DNS", 1, 0, 0, 2),
         0x53C, "00 00 00 00"},
        {"DNS off, primary", El("Eth_Conn_Enable_DNS", "0") + Octets("Eth_Conn_Primary_DNS", 9, 9, 9, 9), 0x58C,
         "00 00 00 00"},
        {"older DNS names are read as the window reads them",
         El("IEC61850_Server_EN_DNS", "1") + Octets("IEC61850_Server_DNS", 1, 1, 1, 1), 0x58C, "01 01 01 01"},
        {"a text holding elements is missing, as in the window", "<NTP_Server_URL>pool<b/></NTP_Server_URL>", 0x03C,
         "00 00 00 00"},
        {"an element holding elements is missing, as in the window", "<EtherNetIP_IP1>7<b>8</b></EtherNetIP_IP1>",
         0x028, "C0 A8 00 05"},
        {"NTP poll time", El("NTP_Poll_Time", "3600"), 0x040, "10 0E 00 00"},
        {"NTP poll time beyond 32 bits is no number: the default", El("NTP_Poll_Time", "4294967297"), 0x040,
         "E8 03 00 00"},
        {"octet beyond 32 bits is no number: the default", El("EtherNetIP_IP1", "4294967306"), 0x028, "C0 A8 00 05"},
        {"NTP poll time empty takes the default", El("NTP_Poll_Time", ""), 0x040, "E8 03 00 00"},
        {"input and output sizes", El("EtherNetIP_NB_Input", "100") + El("EtherNetIP_NB_Output", "0"), 0x074,
         "64 00 00 00 00 00 00 00"},
        {"NTP server name set", El("NTP_Server_URL", "pool.ntp.org"), 0x03C, "00 00 08 00"},
        {"NTP server name of 1030 characters", El("NTP_Server_URL", longNtp), 0x03C, "00 00 08 00"},
        {"NTP server name empty", El("NTP_Server_URL", ""), 0x03C, "00 00 00 00"},
        {"server name of 20 characters: 15 and a zero", El("IEC61850_Server_Name_Of_Server", "ABCDEFGHIJKLMNOPQRST"),
         0x574, "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 00"},
        {"server name present but empty", El("IEC61850_Server_Name_Of_Server", ""), 0x574, "00 00 00 00"},
        {"server name untrimmed", El("IEC61850_Server_Name_Of_Server", " GW "), 0x574, "20 47 57 20 00"},
        {"host name of 31 characters", El("Eth_Conn_Device_Name", std::string(31, 'h')), 0x514,
         Repeated("68", 31) + "00"},
        {"host name of 40 characters keeps 31", El("Eth_Conn_Device_Name", std::string(40, 'h')), 0x532, "68 00"},
        {"host name with U+00E9", El("Eth_Conn_Device_Name", "caf\u00E9"), 0x514, "63 61 66 E9 00"},
        {"host name with U+20AC", El("Eth_Conn_Device_Name", "5\u20AC"), 0x514, "35 AC 00"},
        {"host name missing", El("Eth_Conn_DHCP_Cable", "0"), 0x514, "00 00 00 00"},
        {"format version", "", 0x66C, "31 2E 30 30 30 00 00 00"},
    };
    // Each case gets a fresh project, so no element of one case leaks into the next.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        ImageProject project;
        project.ParGen(c.elements);
        const Bytes bank = project.Compile().bank1;
        ASSERT_EQ(bank.size(), 2048u);
        const Bytes expected = Hex(c.bytes);
        // Only the bytes of the field under test are compared; the other bytes are covered by the
        // whole-bank tests above.
        EXPECT_EQ(Hex_Dump(Span(bank, c.offset, expected.size())), Hex_Dump(expected));
        // The stored checksum must match the recomputed one after every field change.
        EXPECT_EQ(Get_U32(bank, 0x7FC), Param_Bank_Checksum(bank));
    }
}

// Host name starts at 0x514 (1300): the 31st 'h' is byte 1330 and the zero is byte 1331. Server
// name starts at 0x574 (1396): the 15th 's' is byte 1410 and the zero is byte 1411.
TEST(Bank1, HostNameAndServerNameAlwaysEndInAZeroByte) {
    ImageProject project;
    project.ParGen(El("Eth_Conn_Device_Name", std::string(31, 'h')) +
                   El("IEC61850_Server_Name_Of_Server", std::string(15, 's')));
    const Bytes bank = project.Compile().bank1;
    EXPECT_EQ(bank[1330], 'h');
    EXPECT_EQ(bank[1331], 0);
    EXPECT_EQ(bank[1410], 's');
    EXPECT_EQ(bank[1411], 0);
}

// The sum is 0xFF + 0xFF = 510. The 0x77 at 2044 lies in the checksum field and is left out.
TEST(Bank1, ChecksumIsTheByteSumOfTheFirst2044Bytes) {
    Bytes bank(2048, 0);
    bank[0] = 0xFF;
    bank[2043] = 0xFF;
    bank[2044] = 0x77;  // the checksum's own bytes do not count
    EXPECT_EQ(Param_Bank_Checksum(bank), 510u);
    TParam_Bank values;
    // Bytes of 0xFF in the host name must still give a stored checksum that matches the byte sum
    // of the built bank.
    values.Host_Name = std::string(31, '\xFF');
    const Bytes built = Build_Param_Bank(values);
    EXPECT_EQ(Get_U32(built, 0x7FC), Param_Bank_Checksum(built));
}

}  // namespace
}  // namespace cs::test
