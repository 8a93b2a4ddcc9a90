// The commissioning report of a full project: its first page, as pdftoppm renders it.
#include <cstdlib>
#include <gtest/gtest.h>

#include "full_project.h"
#include "gallery/gallery.h"
#include "run_cli.h"
#include "support/temp_dir.h"

namespace cs::test {
namespace {

TEST(Report, FirstPage) {
    TempDir dir;
    const std::filesystem::path project = dir / "North Substation";
    Write_Full_Project(project);
    ASSERT_EQ(Run_Cli({"compile", project.string()}).exitCode, 0);
    const std::filesystem::path pdf = dir / "report.pdf";
    ASSERT_EQ(Run_Cli({"report", project.string(), pdf.string()}).exitCode, 0);
    const std::string picture = Gallery_File("commissioning_report").toStdString();
    const std::string command = "pdftoppm -png -r 70 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + picture + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace cs::test
