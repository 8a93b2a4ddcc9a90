// cs40518-cli report: the commissioning report of a full project as a PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/sha256.h"
#include "image/banks.h"
#include "full_project.h"
#include "run_cli.h"
#include "support/temp_dir.h"
#include "support/tls_material.h"

namespace cs::test {
namespace {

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
    for (const char* expected : {"Commissioning report",
                                 "CS40518 1.000",
                                 "North Substation",
                                 "Communication parameters",
                                 "Ethernet Connection",
                                 "gw-north",
                                 "IEC61850 Server",
                                 "Substation_7",
                                 "TLS Server",
                                 "EtherNet/IP",
                                 "pool.ntp.org",
                                 "IEC 61850 variables",
                                 "Feeder_1",
                                 "Feeder_12",
                                 "Current L12",
                                 "Known TLS certificates",
                                 "SCADA client",
                                 "-----BEGIN CERTIFICATE-----",
                                 "retired",
                                 "Data map",
                                 "Device image banks",
                                 "bank1.bin",
                                 "bank2.bin",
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

}  // namespace
}  // namespace cs::test
