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
    ValidateVariables() {
        ParGen parameters = New_ParGen();
        parameters.NTP_Poll_Time = "60";
        Save_ParGen(parameters, project / "ParGen.xml");
    }
    test::CliResult Validate() const { return test::Run_Cli({"validate", project.path().string()}); }
    void Write_Variables(const std::string& rows) const {
        test::Write_File(project / "IEC61850_Variables.xml", "<IEC61850_Variables>" + rows + "</IEC61850_Variables>");
    }
    test::TempDir project;
};

const std::string kGoodRow =
    "<row Enable=\"Y\" Name=\"a\" Type=\"Int\" Length=\"2\" Position=\"1437\" Conversion=\"None\" "
    "MultiplicationFactor=\"1,5\"/>";

TEST_F(ValidateVariables, MissingTableAndValidRowsPass) {
    test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "OK\n");

    Write_Variables(kGoodRow + kGoodRow);
    result = Validate();
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST_F(ValidateVariables, ReportsTheFirstFailureAsTheWindowWould) {
    Write_Variables(kGoodRow + kGoodRow +
                    "<row Enable=\"Y\" Name=\"c\" Length=\"5\" Position=\"1438\" Conversion=\"\"/>");
    test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error row 3!! Length must be between 1 and 4\n");

    Write_Variables(kGoodRow + "<row Enable=\"Y\" Name=\"b\" Length=\"1\" Position=\"1438\"/>");
    EXPECT_EQ(Validate().out, "Error row 2!! Position must be between 0 and 1437\n");

    // Disabled rows are not checked.
    Write_Variables("<row Enable=\"N\" Name=\"off\" Length=\"x\"/>");
    EXPECT_EQ(Validate().exitCode, 0);
}

TEST_F(ValidateVariables, BlankRowAboveAFilledOneIsRefusedAsTheWindowRefusesIt) {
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
    test::Write_File(project / "IEC61850_Variables.xml", "<IEC61850_Variables><row Name=\"a\">");
    const test::CliResult result = Validate();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.rfind((project / "IEC61850_Variables.xml").string() + ": ", 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace cs
