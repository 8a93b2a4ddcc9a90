// "Report…" on the main window: asks for a file, writes the PDF, offers to print it.
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/main_window.h"
#include "app/settings.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/file_dialogs.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

class MainWindowReport : public ::testing::Test {
protected:
    void SetUp() override { Dialogs::Clear(); }
    void TearDown() override { Dialogs::Clear(); }
    // The settings naming the project are saved before the window is built, so the window starts
    // with that project remembered. An empty name creates no folder, so no configuration is open.
    std::unique_ptr<TFMontavoreFirmWare> Start_With(const std::string& project) {
        state.Set_Program_Folder(dir.path());
        state.Project_Name = project;
        Save_Settings(state);
        if (!project.empty()) std::filesystem::create_directories(dir / "PROJECTS" / project);
        return std::make_unique<TFMontavoreFirmWare>(state, dir.path());
    }
    test::TempDir dir;
    SharedState state;
};

TEST_F(MainWindowReport, TheButtonSitsBesideStepFiveAndNeedsAConfiguration) {
    auto window = Start_With("");
    QPushButton* button = window->Button("Btn_Report");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->pos(), QPoint(258, 288));
    EXPECT_EQ(button->text(), "Report…");
    EXPECT_EQ(button->toolTip(), "Write the commissioning report of the configuration as a PDF file");
    window->Btn_Click(button);
    // With no configuration open, the only message shown is the project error; no file is asked
    // for.
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"Error! Project not Valid"});
}

TEST_F(MainWindowReport, WritesThePdfThenOffersToPrint) {
    auto window = Start_With("Plant 7");
    const std::filesystem::path pdf = dir / "commissioning.pdf";
    // The scripted dialogs return this path from the next file dialog and answer No to the next
    // question, so the PDF is written but not printed.
    Dialogs::Set_Next_File(QString::fromStdString(pdf.string()));
    Dialogs::Set_Next_Answer(Dialogs::Answer::No);
    window->Btn_Click(window->Button("Btn_Report"));
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{"The report has been written. Print it now?"});
    EXPECT_EQ(test::Read_File(pdf).substr(0, 5), "%PDF-");
    // The data map section holds the picture of the variable table.
    const std::filesystem::path images = dir / "images.txt";
    // pdfimages -list lists the images embedded in the PDF. A successful exit and an " image "
    // line show that the data map holds a raster picture.
    ASSERT_EQ(std::system(("pdfimages -list '" + pdf.string() + "' > '" + images.string() + "'").c_str()), 0);
    EXPECT_NE(test::Read_File(images).find(" image "), std::string::npos) << test::Read_File(images);

    Dialogs::Clear();
    // An empty path stands for a cancelled file dialog.
    Dialogs::Set_Next_File(QString());  // cancelled in the file dialog: nothing written, nothing asked
    std::filesystem::remove(pdf);
    window->Btn_Click(window->Button("Btn_Report"));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());

    // A broken project file is reported, not written over with a half report.
    test::Write_File(dir / "PROJECTS" / "Plant 7" / "ParGen.xml", "<Par_Gen><IEC61850_Server_IP1>");
    Dialogs::Set_Next_File(QString::fromStdString(pdf.string()));
    window->Btn_Click(window->Button("Btn_Report"));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
    EXPECT_NE(Dialogs::Last_Text().indexOf("ParGen.xml"), -1);
}

}  // namespace
}  // namespace cs
