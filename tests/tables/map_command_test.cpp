// cs40518-cli map over the variable table, run as a user would.
#include <gtest/gtest.h>

#include "run_cli.h"
#include "support/temp_dir.h"
#include "tables/data_map_layouts.h"

namespace cs {
namespace {

// Each test gets a fresh temporary directory as its project. Map runs the map command on that
// directory, adding --json unless asked for text.
class MapCommand : public ::testing::Test {
protected:
    test::CliResult Map(bool json = true) const {
        std::vector<std::string> args{"map", project.path().string()};
        if (json) args.push_back("--json");
        return test::Run_Cli(args);
    }
    test::TempDir project;
};

// Map_Layouts gives each layout its rows, the exact JSON expected and whether it has faults. A
// layout with faults must exit with 1, and any other with 0. The same variables file is
// overwritten for each layout.
TEST_F(MapCommand, JsonReportsEveryLayoutExactly) {
    for (const test::MapLayout& layout : test::Map_Layouts()) {
        test::Write_File(project / "IEC61850_Variables.xml", test::Variables_File(layout.rows));
        const test::CliResult result = Map();
        EXPECT_EQ(result.out, layout.json) << layout.name;
        EXPECT_EQ(result.exitCode, layout.faults ? 1 : 0) << layout.name << result.err;
    }
}

// Temp takes bytes 0-3 (length 4 at 0), Word bytes 2-3 and Ready only byte 3, at bit 5. Temp and
// Word are reported as an overlap, while the bit variable is reported as sharing byte 3 with each
// of them. The disabled Spare is left out of the 3 variables and of the used bytes, so the free
// range is 4-1437, which is 1434 bytes. The findings make the exit code 1.
TEST_F(MapCommand, TextListsRangesThenFindingsThenFreeRanges) {
    test::Write_File(project / "IEC61850_Variables.xml",
                     test::Variables_File(test::Variable_Row("Y", "Temp", "Float", "4", "0", "", "Y") +
                                          test::Variable_Row("N", "Spare", "Int", "2", "8") +
                                          test::Variable_Row("Y", "Word", "Int", "2", "2") +
                                          test::Variable_Row("Y", "Ready", "Digital (Bit)", "1", "3", "5")));
    const test::CliResult result = Map(false);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "Data array: 1438 bytes, 3 variables\n"
              "  0-3         row 1  Temp (Float, read only)\n"
              "  2-3         row 3  Word (Int, read/write)\n"
              "  3           row 4  Ready (Digital (Bit), bit 5, read/write)\n"
              "Findings:\n"
              "  overlap  rows 1, 3  bytes 2-3\n"
              "  shared   rows 1, 4  bytes 3\n"
              "  shared   rows 3, 4  bytes 3\n"
              "Not compiled (disabled):\n"
              "  row 2  Spare (Int, read/write)\n"
              "Free:\n"
              "  4-1437  (1434 bytes)\n");
}

// With no variables file the table counts as empty, and the output equals the last layout's JSON.
TEST_F(MapCommand, MissingTableIsEmptyAndUnreadableInputExitsWith2) {
    test::CliResult result = Map();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, test::Map_Layouts().back().json);

    // An unclosed element makes the file unreadable. The run exits with 2, the error output names
    // the file, and nothing is written to standard output.
    test::Write_File(project / "IEC61850_Variables.xml", "<IEC61850_Variables><row Name=\"a\">");
    result = Map();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("IEC61850_Variables.xml"), std::string::npos) << result.err;
    EXPECT_EQ(Map().out, "");

    // A missing project directory and an unknown option both exit with 2 as well.
    EXPECT_EQ(test::Run_Cli({"map", (project / "nowhere").string(), "--json"}).exitCode, 2);
    EXPECT_EQ(test::Run_Cli({"map", project.path().string(), "--xml"}).exitCode, 2);
}

}  // namespace
}  // namespace cs
