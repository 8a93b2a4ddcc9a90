// Export… and Import… of a table window, driven through its buttons: the file chosen in the dialog, the
// question before the rows are replaced, nothing written before OK.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/helpers.h"
#include "foundation/qt/file_dialogs.h"
#include "tables/iec61850_variables.h"
#include "tables/table_csv.h"
#include "tables/table_file.h"
#include "tables/tfiec61850_variables.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// The Mnemonic holds a comma, so the CSV export must quote it.
const std::string kOneRow =
    "<IEC61850_Variables><row Enable=\"Y\" Name=\"Temp\" Type=\"Float\" Length=\"4\" ReadOnly=\"N\" Position=\"10\" "
    "StartBit=\"\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"N\" SwapWord=\"N\" "
    "Mnemonic=\"boiler, top\"/></IEC61850_Variables><!--SW_VERSION = 1.000-->";

class TableCsvWindowTest : public test::TableWindowTest {
protected:
    // The window loads its rows from this table file and writes them back to it.
    std::filesystem::path File() const { return state.Files.IEC61850_Variables; }
    std::filesystem::path Csv() const { return dir / "list.csv"; }
    // Stands in the dialog's answer: the path of the file to pick.
    static QString Choose(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }
};

TEST_F(TableCsvWindowTest, ButtonsSitInTheTitleBandWithTheirTexts) {
    TFIEC61850_Variables window(state);
    auto* exportButton = window.findChild<QPushButton*>("Btn_Export");
    auto* importButton = window.findChild<QPushButton*>("Btn_Import");
    ASSERT_NE(exportButton, nullptr);
    ASSERT_NE(importButton, nullptr);
    EXPECT_EQ(exportButton->parentWidget()->objectName(), "P_Title");
    EXPECT_EQ(exportButton->text(), "Export…");
    EXPECT_EQ(importButton->text(), "Import…");
    EXPECT_EQ(importButton->toolTip(), "Replace the rows of this table with the rows of a CSV file");
    // Export sits to the left of Import, and both lie within the window's width.
    EXPECT_LT(exportButton->geometry().right(), importButton->geometry().left());
    EXPECT_LE(importButton->geometry().right(), window.width());
}

TEST_F(TableCsvWindowTest, EachGridsContextMenuOffersTheSameTwo) {
    TFIEC61850_Variables window(state);
    // The window may add actions of its own; the two of every table come in this order.
    QList<QAction*> actions;
    for (QAction* action : window.View().actions())
        if (action->objectName() == "Btn_Export" || action->objectName() == "Btn_Import") actions << action;
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(window.View().contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(actions[0]->text(), "Export…");
    EXPECT_EQ(actions[1]->text(), "Import…");
    window.show();
    // The next file dialog returns this path, so triggering Export writes there.
    Dialogs::Set_Next_File(Choose(Csv()));
    actions[0]->trigger();
    // The file starts with the UTF-8 byte order mark, followed by the first header, Enable.
    EXPECT_EQ(test::Read_File(Csv()).substr(0, 9),
              "\xEF\xBB\xBF"
              "Enable");
}

TEST_F(TableCsvWindowTest, ExportWritesTheGridAsShownIncludingUnsavedEdits) {
    test::Write_File(File(), kOneRow);
    TFIEC61850_Variables window(state);
    window.show();
    // The edit is in the model only and not saved, yet Export must include it.
    window.Model().setData(window.Model().Cell_Index(2, kIecName), "Edited", Qt::EditRole);
    Dialogs::Set_Next_File(Choose(Csv()));
    Click(window, "Btn_Export");
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << Dialogs::Last_Text().toStdString();
    const std::string csv = test::Read_File(Csv());
    // The separator depends on the decimal separator, so the expectation computes it the same way.
    EXPECT_EQ(csv, Grid_To_Csv(window.Data().Grid(0), Csv_Separator_For(Get_Decimal_Separator())));
    EXPECT_NE(csv.find("\"boiler, top\""), std::string::npos);
    EXPECT_NE(csv.find("Edited"), std::string::npos);

    // An empty path stands for a cancelled dialog. The CSV removed just before must stay absent.
    Dialogs::Set_Next_File(QString());  // cancelled: nothing written
    std::filesystem::remove(Csv());
    Click(window, "Btn_Export");
    EXPECT_FALSE(std::filesystem::exists(Csv()));
}

TEST_F(TableCsvWindowTest, ImportAsksThenFillsTheGridAndOnlyOkWritesTheFile) {
    test::Write_File(File(), kOneRow);
    // Semicolon-separated, with a decimal comma and a Note column that the table lacks.
    test::Write_File(Csv(),
                     "\xEF\xBB\xBFName;Type;Length;Position;Conversion;MultiplicationFactor;Note\r\n"
                     "Level;Float;4;100;None;0,5;from the plant\r\nPump;Int;2;104;None;None;\r\n");
    TFIEC61850_Variables window(state);
    window.show();

    Dialogs::Set_Next_File(Choose(Csv()));
    Dialogs::Set_Next_Answer(Answer::No);
    Click(window, "Btn_Import");
    // The question gives the row count and lists the left-out columns. Answering No leaves the
    // grid unchanged.
    EXPECT_EQ(Dialogs::Last_Text(),
              "Replace the rows of the table with the rows of the file? Rows in the file: 2\n"
              "Columns not in the table, left out: Note");
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");

    Dialogs::Set_Next_File(Choose(Csv()));
    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(window, "Btn_Import");
    EXPECT_EQ(Cell(window, 1, kIecName), "Level");
    EXPECT_EQ(Cell(window, 2, kIecName), "Pump");
    // Enable is not in the CSV and takes its ticked default.
    EXPECT_EQ(Cell(window, 1, kIecEnable), "Y");
    EXPECT_EQ(test::Read_File(File()), kOneRow);  // nothing saved yet

    // OK closes the window and saves the imported rows. The decimal comma "0,5" is kept as text.
    Click(window, "Btn_OK");
    EXPECT_FALSE(window.isVisible());
    TableData saved(Iec61850_Variables_Schema());
    Read_Table(saved, File());
    EXPECT_EQ(saved.Grid(0).Saved_Row_Count(), 2);
    EXPECT_EQ(saved.Grid(0).Text(1, kIecMultiplicationFactor), "0,5");
}

TEST_F(TableCsvWindowTest, AFaultyFileIsReportedByLineAndChangesNothing) {
    test::Write_File(File(), kOneRow);
    test::Write_File(Csv(), "Name,Type\r\nA,Int\r\nB,Double\r\n");
    TFIEC61850_Variables window(state);
    window.show();
    Dialogs::Set_Next_File(Choose(Csv()));
    Click(window, "Btn_Import");
    EXPECT_EQ(Dialogs::Last_Text(), "Line 3: in the column Type, not among the choices: Double");
    // The import stops before asking, and the grid keeps its loaded row.
    EXPECT_EQ(Dialogs::Unanswered_Questions(), 0);
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");

    Dialogs::Set_Next_File(Choose(dir / "missing.csv"));
    Click(window, "Btn_Import");
    EXPECT_NE(Dialogs::Last_Text().indexOf("missing.csv"), -1);
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");
}

}  // namespace
}  // namespace cs
