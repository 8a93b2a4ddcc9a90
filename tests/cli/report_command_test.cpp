// cs40518-cli report: the commissioning report of a full project as a PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <openssl/asn1.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "foundation/sha256.h"
#include "image/banks.h"
#include "run_cli.h"
#include "support/temp_dir.h"
#include "support/tls_material.h"

namespace cs::test {
namespace {

// A client certificate made for the test, as the known certificate table holds it, and the last day of
// its validity as OpenSSL reads it.
struct KnownClient {
    std::string pem;
    std::string validUntil;
};

const KnownClient& Known_Client() {
    static const KnownClient client = [] {
        const Pkey key = New_Ec_Key();
        const X509Ptr certificate =
            Make_Certificate({.subject = "O=Plant,CN=scada-station-4", .key = key.get(), .validToDays = 400});
        std::tm end{};
        ASN1_TIME_to_tm(X509_get0_notAfter(certificate.get()), &end);
        char day[16];
        std::strftime(day, sizeof day, "%Y-%m-%d", &end);
        return KnownClient{Pem(certificate.get()), day};
    }();
    return client;
}

std::string Xml_Attribute(const std::string& text) {
    std::string escaped;
    for (char c : text) escaped += c == '\n' ? std::string("&#10;") : std::string(1, c);
    return escaped;
}

void Write_Full_Project(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Write_File(dir / "ParGen.xml",
               "<Par_Gen><IEC61850_Server_IP1>10</IEC61850_Server_IP1><IEC61850_Server_Password>Secret-pw-77"
               "</IEC61850_Server_Password>"
               "<IEC61850_Server_Name_Of_Server>Substation_7</IEC61850_Server_Name_Of_Server>"
               "<Eth_Conn_Device_Name>gw-north</Eth_Conn_Device_Name><TLS_Server_Enable>1</TLS_Server_Enable>"
               "<TLS_Server_Enable_Known_Cert>1</TLS_Server_Enable_Known_Cert>"
               "<TLS_Server_Key>-----BEGIN PRIVATE KEY-----\nPRIVATEKEYBYTES\n-----END PRIVATE KEY-----"
               "</TLS_Server_Key>"
               "<TLS_Server_Key_Password>Key-pw-99</TLS_Server_Key_Password>"
               "<NTP_Server_URL>pool.ntp.org</NTP_Server_URL><NTP_Poll_Time>60</NTP_Poll_Time></Par_Gen>"
               "<!--SW_VERSION = 1.000-->");
    std::string rows;
    for (int i = 1; i <= 12; ++i)
        rows += "<row Enable=\"Y\" Name=\"Feeder_" + std::to_string(i) + "\" Type=\"Float\" Length=\"4\" Position=\"" +
                std::to_string(i * 4) + "\" Conversion=\"None\" MultiplicationFactor=\"0,1\" Mnemonic=\"Current L" +
                std::to_string(i) + "\"/>";
    Write_File(dir / "IEC61850_Variables.xml", "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    Write_File(dir / "TLS_Known_Cert.xml",
               "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;MIIBclient&#10;"
               "-----END CERTIFICATE-----\" Mnemonic=\"SCADA client\"/><row Enable=\"N\" Certificate=\"old\" "
               "Mnemonic=\"retired\"/><row Enable=\"Y\" Certificate=\"" +
                   Xml_Attribute(Known_Client().pem) +
                   "\" Mnemonic=\"Station 4\"/></TLS_Server_Known_Cert>");
}

std::string Pdf_Text(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.parent_path() / "report.txt";
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    if (std::system(command.c_str()) != 0) return "pdftotext failed on " + pdf.string();
    return Read_File(text);
}

// The images pdfimages lists in the file, one line each.
std::string Pdf_Images(const std::filesystem::path& pdf) {
    const std::filesystem::path list = pdf.parent_path() / "images.txt";
    const std::string command = "pdfimages -list '" + pdf.string() + "' > '" + list.string() + "'";
    if (std::system(command.c_str()) != 0) return "pdfimages failed on " + pdf.string();
    return Read_File(list);
}

std::string Hex(const Bytes& bytes) {
    return Sha256_Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TEST(CliReport, HoldsEverySectionAndTheBankHashes) {
    TempDir dir;
    const std::filesystem::path project = dir / "North Substation";
    Write_Full_Project(project);
    const CompiledBanks banks = Compile_Banks(Make_Project_Files(project));
    ASSERT_EQ(Run_Cli({"compile", project.string()}).exitCode, 0);

    const std::filesystem::path pdf = dir / "report.pdf";
    const CliResult run = Run_Cli({"report", project.string(), pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read_File(pdf).substr(0, 5), "%PDF-");
    const std::string text = Pdf_Text(pdf);
    for (const char* expected :
         {"Commissioning report", "CS40518 1.000", "North Substation", "Communication parameters",
          "Ethernet Connection",
          "gw-north", "IEC61850 Server", "Substation_7", "TLS Server", "EtherNet/IP", "pool.ntp.org",
          "IEC 61850 variables", "Feeder_1", "Feeder_12", "Current L12", "Known TLS certificates", "SCADA client",
          "-----BEGIN CERTIFICATE-----", "retired", "Data map", "Device image banks", "bank1.bin", "bank2.bin",
          "Same as in the bin folder"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_NE(text.find(Hex(banks.bank1)), std::string::npos) << text;
    EXPECT_NE(text.find(Hex(banks.bank2)), std::string::npos) << text;
    for (const char* secret : {"Secret-pw-77", "Key-pw-99", "PRIVATEKEYBYTES"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(CliReport, ShowsWhatTheTlsInspectionReadsFromAKnownCertificate) {
    TempDir dir;
    const std::filesystem::path project = dir / "North Substation";
    Write_Full_Project(project);
    const std::filesystem::path pdf = dir / "report.pdf";
    const CliResult run = Run_Cli({"report", project.string(), pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = Pdf_Text(pdf);
    for (const std::string& expected :
         {std::string("Station 4"), std::string("CN=scada-station-4"), std::string("EC P-256"),
          Known_Client().validUntil, std::string("(not readable)")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("First line"), std::string::npos) << "the table without the inspection\n" << text;
}

TEST(CliReport, TheDataMapSectionHoldsThePicture) {
    TempDir dir;
    const std::filesystem::path project = dir / "North Substation";
    Write_Full_Project(project);
    const std::filesystem::path pdf = dir / "report.pdf";
    ASSERT_EQ(Run_Cli({"report", project.string(), pdf.string()}).exitCode, 0);
    EXPECT_EQ(Pdf_Text(pdf).find("picture of the data map is not available"), std::string::npos);
    // pdfimages lists every place an image is drawn: the picture, whole on one page, is drawn once.
    const std::string images = Pdf_Images(pdf);
    int drawn = 0;
    for (size_t at = images.find(" image "); at != std::string::npos; at = images.find(" image ", at + 1)) ++drawn;
    EXPECT_EQ(drawn, 1) << images;
}

TEST(CliReport, AnEmptyProjectStillReportsAndABadPathIsRefused) {
    TempDir dir;
    const std::filesystem::path project = dir / "Empty";
    std::filesystem::create_directories(project);
    const CliResult run = Run_Cli({"report", project.string(), (dir / "r.pdf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = Pdf_Text(dir / "r.pdf");
    EXPECT_NE(text.find("No rows."), std::string::npos) << text;
    EXPECT_NE(text.find("Not yet in the bin folder"), std::string::npos) << text;

    EXPECT_EQ(Run_Cli({"report", (dir / "missing").string(), (dir / "x.pdf").string()}).exitCode, 2);
    EXPECT_EQ(Run_Cli({"report", project.string(), (dir / "no folder" / "x.pdf").string()}).exitCode, 1);
}

// The README's picture of the report: its first page, as pdftoppm renders it.
TEST(CliReport, Screenshot) {
    const char* folder = std::getenv("CS_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "CS_SCREENSHOT_DIR not set";
    TempDir dir;
    const std::filesystem::path project = dir / "North Substation";
    Write_Full_Project(project);
    ASSERT_EQ(Run_Cli({"compile", project.string()}).exitCode, 0);
    const std::filesystem::path pdf = dir / "report.pdf";
    ASSERT_EQ(Run_Cli({"report", project.string(), pdf.string()}).exitCode, 0);
    const std::string picture = (std::filesystem::path(folder) / "commissioning_report").string();
    const std::string command = "pdftoppm -png -r 70 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + picture + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace cs::test
