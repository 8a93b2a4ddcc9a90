// The report's content without Qt: secrets masked, certificates through the TLS inspection when there is
// one, the banks identified as the compiler builds them.
#include "app/commissioning_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "comm/tls_inspect.h"
#include "foundation/sha256.h"
#include "image/banks.h"
#include "support/temp_dir.h"
#include "support/tls_material.h"

namespace cs {
namespace {

// The fixture writes a project whose ParGen.xml holds a password and a server key. It also writes
// one disabled known certificate whose text spans two lines, through the escaped newline.
class ReportContent : public ::testing::Test {
protected:
    ReportContent() {
        // The default texts are loaded so that section titles and captions match the English
        // strings that the tests look for.
        state.Text_Table.Load_Default_Texts();
        state.Project_Path = dir.path();
        state.Project_Name = "Plant";
        // Set_Files runs after Project_Path and Project_Name are set and before the files in
        // state.Files are written.
        state.Set_Files();
        test::Write_File(state.Files.ParGen,
                         "<Par_Gen><IEC61850_Server_Password>pw1</IEC61850_Server_Password>"
                         "<TLS_Server_Key>KEY\nBYTES</TLS_Server_Key></Par_Gen>");
        test::Write_File(state.Files.TLS_Known_Cert,
                         "<T><row Enable=\"N\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;AAAA\" "
                         "Mnemonic=\"m\"/></T>");
    }
    // Looks up a section by comparing its title with the text table entry of that number, and
    // reports the title when no section has it.
    const ReportSection& Section(const CommissioningReport& report, int titleText) const {
        const std::string& title = state.Text_Table[titleText];
        const auto found = std::find_if(report.sections.begin(), report.sections.end(),
                                        [&](const ReportSection& s) { return s.title == title; });
        EXPECT_NE(found, report.sections.end()) << title;
        return *found;
    }
    test::TempDir dir;
    SharedState state;
};

TEST_F(ReportContent, SecretsAreMaskedAndTheOrderIsTheWindowsOrder) {
    const CommissioningReport report = Build_Commissioning_Report(state, "2026-01-02 03:04");
    EXPECT_EQ(report.heading.at(1).second, "2026-01-02 03:04");
    const ReportSection& parameters = Section(report, 2004);
    std::string all;
    // Each field is flattened into a caption=value line, so plain substring searches can check
    // both the masking and the order of the fields.
    for (const auto& [caption, value] : parameters.fields) all += caption + "=" + value + "\n";
    EXPECT_EQ(all.find("pw1"), std::string::npos);
    EXPECT_EQ(all.find("KEY"), std::string::npos);
    // A password that is set shows as stars and one that is not set shows as "(not set)". The four
    // leading spaces mark them as indented fields under their group.
    EXPECT_NE(all.find("    Password=********\n"), std::string::npos) << all;
    EXPECT_NE(all.find("    Key Password=(not set)\n"), std::string::npos) << all;
    // Comparing the find positions checks that the groups appear in the same order as the windows.
    EXPECT_LT(all.find("Ethernet Connection="), all.find("IEC61850 Server="));
    EXPECT_LT(all.find("TLS Server="), all.find("NTP (Network Time Protocol)="));
}

TEST_F(ReportContent, CertificatesUseTheInspectionWhenThereIsOne) {
    const ReportSection plain = Section(Build_Commissioning_Report(state, "d"), 2006);
    ASSERT_EQ(plain.table.rows.size(), 1u);
    EXPECT_EQ(plain.table.header.at(3), "First line");
    // Without an inspector the columns are: index, enable flag, mnemonic, first line of the
    // certificate, and byte count. The count is 32: the 27 characters of the BEGIN line, plus the
    // newline, plus "AAAA".
    EXPECT_EQ(plain.table.rows[0],
              (std::vector<std::string>{"1", "N", "m", "-----BEGIN CERTIFICATE-----", "32 bytes"}));

    // This stub inspector answers only for the test certificate. Its subject and validity replace
    // the last two columns, and the header of column 3 changes to "Subject".
    const CertificateInspector inspect = [](const std::string& certificate) -> std::optional<CertificateSummary> {
        if (certificate.find("AAAA") == std::string::npos) return std::nullopt;
        return CertificateSummary{"CN=client", "2026-01-01 to 2027-01-01"};
    };
    const ReportSection inspected = Section(Build_Commissioning_Report(state, "d", inspect), 2006);
    EXPECT_EQ(inspected.table.header.at(3), "Subject");
    EXPECT_EQ(inspected.table.rows.at(0).at(3), "CN=client");
    EXPECT_EQ(inspected.table.rows.at(0).at(4), "2026-01-01 to 2027-01-01");
}

TEST_F(ReportContent, TheTlsInspectionGivesSubjectKeyValidityAndWarnings) {
    // The time is read once, so the expected dates and the inspector both use the same instant.
    const std::time_t now = std::time(nullptr);
    const test::Pkey key = test::New_Ec_Key();
    const test::X509Ptr certificate =
        test::Make_Certificate({.subject = "O=Plant,CN=client-9", .key = key.get(), .validToDays = 10});
    const std::optional<CertificateSummary> summary =
        Tls_Certificate_Inspector(state.Text_Table, now)(test::Pem(certificate.get()));
    ASSERT_TRUE(summary);
    // The subject prints its components in the reverse of the order they were given, followed by a
    // line naming the key type.
    EXPECT_EQ(summary->subject, "CN=client-9,O=Plant\nEC P-256");
    const std::string validity = summary->validity;
    // The validity text must start with the range from one day before now to ten days after now,
    // joined by an en dash.
    EXPECT_EQ(validity.find(tls::Utc_Date(now - 24 * 3600) + " \u2013 " + tls::Utc_Date(now + 10 * 24 * 3600)), 0u)
        << validity;
    // A validity of 10 days falls within the 30-day limit, so an expiry warning is appended on its
    // own line.
    EXPECT_NE(validity.find("\nWarning: Expires within 30 days, on "), std::string::npos) << validity;

    // A certificate text that cannot be parsed gives no summary at all, rather than an empty one.
    EXPECT_FALSE(Tls_Certificate_Inspector(state.Text_Table, now)("-----BEGIN CERTIFICATE-----\nAAAA"));
}

TEST_F(ReportContent, BanksAreIdentifiedAsCompiledAndComparedWithTheBinFolder) {
    // The banks are compiled here as the report compiles them, so the hashes that the report shows
    // can be checked against SHA-256 taken over the raw bytes.
    const CompiledBanks banks = Compile_Banks(state.Files);
    const auto hex = [](const Bytes& b) {
        return Sha256_Hex(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    };
    ReportSection section = Section(Build_Commissioning_Report(state, "d"), 2008);
    ASSERT_EQ(section.table.rows.size(), 2u);
    EXPECT_EQ(section.table.rows[0],
              (std::vector<std::string>{"bank1.bin", "2048", hex(banks.bank1), "Not yet in the bin folder"}));
    EXPECT_EQ(section.table.rows[1].at(2), hex(banks.bank2));

    // The banks are saved and then bank 2 is overwritten. After that, bank 1 must match the bin
    // folder and bank 2 must be reported as differing.
    Save_Banks(banks, state.Project_Path);
    test::Write_File(Bank2_File(state.Project_Path), "older");
    section = Section(Build_Commissioning_Report(state, "d"), 2008);
    EXPECT_EQ(section.table.rows[0].at(3), "Same as in the bin folder");
    EXPECT_EQ(section.table.rows[1].at(3), "Differs from the bin folder: the bank there is from an older compile");
}

}  // namespace
}  // namespace cs
