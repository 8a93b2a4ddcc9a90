// cs40518-cli validate over the variable table: the window's messages, run as a user would.
#include <gtest/gtest.h>

#include "comm/par_gen.h"
#include "run_cli.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// A project whose communication parameters pass, so the variable table is the one looked at.
class ValidateVariables : public ::testing::Test {
protected:
    // Only ntpPollTime is changed from New_ParGen's values before ParGen.xml is saved into the
    // temporary project.
    ValidateVariables() {
        ParGen parameters = New_ParGen();
        parameters.ntpPollTime = "60";
        Save_ParGen(parameters, project / "ParGen.xml");
    }
    // Runs the command line tool with validate and the project folder, capturing the exit code and
    // both output streams.
    test::CliResult Validate() const { return test::Run_Cli({"validate", project.path().string()}); }
    // Each call rewrites the whole file, wrapping the rows in the IEC61850_Variables root.
    void Write_Variables(const std::string& rows) const {
        test::Write_File(project / "IEC61850_Variables.xml", "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    }
    test::TempDir project;
};

// A row that passes: Length 2 lies in 1 to 4 and Position 1437 is the highest the check allows.
const std::string kGoodRow =
    "<row Enable=\"Y\" Name=\"a\" Type=\"Int\" Length=\"2\" Position=\"1437\" Conversion=\"None\" "
    "MultiplicationFactor=\"1,5\"/>";

TEST_F(ValidateVariables, MissingTableAndValidRowsPass) {
    // With no IEC61850_Variables.xml yet, validate prints OK and exits 0.
    test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "OK\n");

    Write_Variables(kGoodRow + kGoodRow);
    result = Validate();
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST_F(ValidateVariables, ReportsTheFirstFailureAsTheWindowWould) {
    // Row 3 also has no Type and an empty Conversion, yet the Length message is the one printed,
    // with its row number.
    Write_Variables(kGoodRow + kGoodRow +
                    "<row Enable=\"Y\" Name=\"c\" Length=\"5\" Position=\"1438\" Conversion=\"\"/>");
    test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error row 3!! Length must be between 1 and 4\n");

    // Position 1438 is one past the allowed 1437.
    Write_Variables(kGoodRow + "<row Enable=\"Y\" Name=\"b\" Length=\"1\" Position=\"1438\"/>");
    EXPECT_EQ(Validate().out, "Error row 2!! Position must be between 0 and 1437\n");

    // Disabled rows are not checked.
    Write_Variables("<row Enable=\"N\" Name=\"off\" Length=\"x\"/>");
    EXPECT_EQ(Validate().exitCode, 0);
}

// Every row the compiler would send is looked at: a row beyond the table's 50 is an error.
TEST_F(ValidateVariables, RowsBeyondTheTableAreAnError) {
    std::string rows;
    for (int i = 0; i < 50; ++i) rows += kGoodRow;
    Write_Variables(rows);
    EXPECT_EQ(Validate().exitCode, 0);
    // The 51st row also has a Position out of range, yet the count of rows is what validate
    // reports.
    Write_Variables(rows + "<row Enable=\"Y\" Name=\"x\" Length=\"2\" Position=\"99999\"/>");
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Too many rows in IEC61850_Variables.xml: the table holds at most 50 rows\n");
}

TEST_F(ValidateVariables, VariableNameTheDeviceCannotStoreIsRefused) {
    Write_Variables(
        "<row Enable=\"Y\" Name=\"a\u0100\" Type=\"Int\" Length=\"2\" Position=\"1\" Conversion=\"None\" MultiplicationFactor=\"None\"/>");
    // This message has a colon after the row number, not the !! of the range messages, and names
    // the character by its code point and the field.
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error row 1: The device cannot store the character U+0100 of the field Name\n");
}

// The certificate table is read as the compiler reads it: ill-formed or too long, validate says so.
TEST_F(ValidateVariables, KnownCertificateTableIsReadToo) {
    const auto write = [this](const std::string& body) { test::Write_File(project / "TLS_Known_Cert.xml", body); };
    // The first row is never closed, so the file is ill-formed: exit code 2 and the file name on
    // stderr.
    write("<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"A\"></TLS_Server_Known_Cert>");
    test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("TLS_Known_Cert.xml"), std::string::npos) << result.err;

    std::string rows;
    // Eleven rows are one over the table's ten.
    for (int i = 0; i < 11; ++i) rows += "<row Enable=\"Y\" Certificate=\"C\"/>";
    write("<TLS_Server_Known_Cert>" + rows + "</TLS_Server_Known_Cert>");
    result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Too many rows in TLS_Known_Cert.xml: the table holds at most 10 rows\n");
}

TEST_F(ValidateVariables, LatinOneFileIsIllFormedWithItsPlace) {
    // The lone byte 0xE9 on the second line is not valid UTF-8, so reading fails with exit 2 and
    // the message gives the line and the byte.
    test::Write_File(project / "ParGen.xml",
                     "<Par_Gen><NTP_Poll_Time>60</NTP_Poll_Time>\n"
                     "<Eth_Conn_Device_Name>h\xE9st</Eth_Conn_Device_Name></Par_Gen>");
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("ParGen.xml: not valid UTF-8 text (line 2, byte 0xE9"), std::string::npos) << result.err;
}

TEST_F(ValidateVariables, BlankRowAboveAFilledOneIsRefusedAsTheWindowRefusesIt) {
    // The middle row is blank apart from a space in Name, and it is refused even though its Enable
    // is N, since a row below it holds data.
    Write_Variables(kGoodRow + "<row Enable=\"N\" Name=\" \"/>" + kGoodRow);
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error row 2!! The row is empty but rows below it hold data: fill it or delete it\n");
}

TEST_F(ValidateVariables, DeclarationAndCommentsAmongTheRowsAreReadAsTheCompilerReadsThem) {
    // The row after the comment is the second row: checked, as it is compiled.
    test::Write_File(project / "IEC61850_Variables.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IEC61850_Variables>" + kGoodRow +
                         "<!-- next -->\n<row Enable=\"Y\" Name=\"b\" Length=\"9\"/></IEC61850_Variables>");
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error row 2!! Length must be between 1 and 4\n");
}

TEST_F(ValidateVariables, IllFormedTableExitsWith2) {
    // The row tag is never closed.
    test::Write_File(project / "IEC61850_Variables.xml", "<IEC61850_Variables><row Name=\"a\">");
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 2);
    // rfind from position 0 is a prefix test: stderr must begin with the full file path and a
    // colon, and stdout stays empty.
    EXPECT_EQ(result.err.rfind((project / "IEC61850_Variables.xml").string() + ": ", 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace cs
