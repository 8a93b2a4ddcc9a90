// The engine on a window shaped like the family's: two grids on tab pages, a hidden column, a grid of 2000
// rows, a column stored as an index, a check of its own.
#include "tables/table_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>

#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// A window built on Two_Grid_Schema(30, 2000), so the read grid has 30 data rows and the write
// grid 2000, saving to ModbusM_SetAccess.xml. It overrides the two hooks the engine offers:
// Prepare_Show, which counts showings, and Check, which runs before OK writes anything.
class TwoPageWindow : public TableWindow {
public:
    explicit TwoPageWindow(SharedState& state)
        : TableWindow(state, TableWindowConfig{.schema = test::Two_Grid_Schema(30, 2000),
                                               .file = "ModbusM_SetAccess.xml",
                                               .caption = 1200,
                                               .description = 1201,
                                               .firstButtonCaption = 1202,
                                               .firstButtonHint = 1208,
                                               .clientWidth = 1050,
                                               .clientHeight = 337}) {}
    // Incremented by Prepare_Show; the first test expects 1 after a single show(), which proves
    // the engine calls the hook while showing.
    int showings = 0;

protected:
    void Prepare_Show() override { ++showings; }
    // Only row 1 of the read grid is checked, at column 2, the Slave_ID key column. A "0" there
    // returns Message{1268, "1", 1269}, which the OK test expects to be shown as text 1268, then
    // "1", then text 1269. Returning nullopt lets the save go ahead.
    std::optional<Message> Check(const TableData& table) const override {
        if (table.Grid(0).Text(1, 2) == "0") return Message{1268, "1", 1269};
        return std::nullopt;
    }
};

// File() resolves the name given in the window's config through the project's Files, so the tests
// read back exactly what OK wrote.
class EngineWindowTest : public test::TableWindowTest {
protected:
    std::filesystem::path File() const { return state.Files.In("ModbusM_SetAccess.xml"); }
    // Writes through the model with EditRole, the same path an editor's commit takes, so the
    // window treats the text as a user edit.
    static void Set(TableWindow& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

// Page 0's caption is text 1214 from the schema and page 1 keeps the schema's page name. Row
// labels are 1-based, so model row 1999 is headed "2000". Column 3, Topic, is hidden by the
// schema.
TEST_F(EngineWindowTest, GridsSitOnNamedPagesAndTheLongOneHasAllItsRows) {
    TwoPageWindow window(state);
    window.show();
    EXPECT_EQ(window.showings, 1);
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->widget(1)->objectName(), "TS_In_Write");
    EXPECT_EQ(pages->tabText(0), "Modbus Read");
    GridView* write = window.findChild<GridView*>("ACG_In_Write");
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->model()->rowCount(), 2000);
    EXPECT_EQ(write->model()->headerData(1999, Qt::Vertical).toString(), "2000");
    EXPECT_TRUE(window.View(0).isColumnHidden(3));
    EXPECT_TRUE(window.View(0).isColumnHidden(0));  // the row numbers are the fixed column at the left
    EXPECT_EQ(window.Active_Grid(), 0u);
    window.reject();
}

// Each page keeps its own copy. Copying on page 0 gives page 1 nothing to paste, and copying on
// page 1 then leaves page 0 with nothing to paste either. Inserting at row 1 of grid 1 pushes "id"
// down to row 2 and leaves grid 0's "7" untouched.
TEST_F(EngineWindowTest, ButtonsActOnTheActivePageAndCopyingClearsTheOtherPagesFlag) {
    TwoPageWindow window(state);
    window.show();
    Set(window, 0, 1, 2, "7");
    Set(window, 1, 1, 1, "id");

    window.View(0).Set_Current_Cell(1, 2);
    window.Btn_CopyRowClick();
    window.Set_Active_Grid(1);
    window.View(1).Set_Current_Cell(1, 1);
    window.Btn_InsRowClick();
    EXPECT_EQ(window.Data().Grid(1).Text(2, 1), "id");
    EXPECT_EQ(window.Data().Grid(0).Text(1, 2), "7");

    window.Btn_PasteRowClick();  // this page copied nothing
    EXPECT_EQ(Dialogs::Last_Text(), "Error!!! Copy a valid row before Paste it");
    window.Btn_CopyRowClick();
    window.Set_Active_Grid(0);
    window.Btn_PasteRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error!!! Copy a valid row before Paste it");
    window.reject();
}

// The question is the schema's deleteConfirmText (1288) with the row number appended. On Yes, row
// 1 goes and "b" moves up from row 2.
TEST_F(EngineWindowTest, DeleteOnAPageUsesTheWindowsConfirmation) {
    TwoPageWindow window(state);
    window.show();
    window.Set_Active_Grid(1);
    Set(window, 1, 1, 1, "a");
    Set(window, 1, 2, 1, "b");
    window.View(1).Set_Current_Cell(1, 1);
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.Btn_DelRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), QString::fromStdString(state.Text_Table[1288]) + "1");
    EXPECT_EQ(window.Data().Grid(1).Text(1, 1), "b");
    window.reject();
}

// The first OK fails Check, so the window stays open and writes nothing. The second OK writes:
// "gamma" as Index_Topic 2, its place in kTopics; the Note column never appears because it has no
// attribute; the unset Swap flag as ""; the write grid's blank ID kept as " " because keyTrimmed
// is false; and the schema's version 1.006 in the trailing comment. Only row 1 of each grid
// reaches the file.
TEST_F(EngineWindowTest, OkChecksThenWritesEverySectionAndTheIndexColumn) {
    TwoPageWindow window(state);
    window.show();
    Set(window, 0, 1, 2, "0");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), QString::fromStdString(state.Text_Table[1268] + "1" + state.Text_Table[1269]));
    EXPECT_TRUE(window.isVisible());

    Set(window, 0, 1, 2, "5");
    Set(window, 0, 1, 3, "gamma");
    Set(window, 1, 1, 1, " ");  // an untrimmed key of blanks is kept
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(test::Read_File(File()),
              "<Two_Grids><In_Read><row Enable=\"Y\" Slave_ID=\"5\" Index_Topic=\"2\" Swap=\"\" Mnemonic=\"\"/>"
              "</In_Read><In_Write><row ID=\" \" Mnemonic=\"\"/></In_Write></Two_Grids><!--SW_VERSION = 1.006-->");
}

// With the jump option on, Enter moves from column 2 to the next visible column. While Topic (3)
// is hidden that is column 4; once it is shown, it is column 3.
TEST_F(EngineWindowTest, HiddenColumnsCanBeShownAndEnterSkipsThemWhileHidden) {
    TwoPageWindow window(state);
    window.show();
    state.Enable_Jump_Field_Tables = true;
    GridView& grid = window.View(0);
    grid.Set_Current_Cell(1, 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().column(), 4);

    window.Set_Column_Hidden(0, 3, false);
    EXPECT_FALSE(grid.isColumnHidden(3));
    grid.Set_Current_Cell(1, 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().column(), 3);
    window.reject();
}

// Topic records the chosen index (recordsChoiceIndex). setCurrentIndex alone does not emit
// activated in Qt, so the signal is emitted by hand, as a user's pick would do. Index 1 is stored
// as choiceIndex 1 with the text kTopics[1], "beta".
TEST_F(EngineWindowTest, ComboChangeRecordsTheChosenIndex) {
    TwoPageWindow window(state);
    window.show();
    window.Set_Column_Hidden(0, 3, false);
    GridView& grid = window.View(0);
    grid.Set_Current_Cell(2, 3);
    grid.edit(grid.currentIndex());
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    grid.Commit_Edit();
    EXPECT_EQ(window.Data().Grid(0).At(2, 3).choiceIndex, 1);
    EXPECT_EQ(window.Data().Grid(0).Text(2, 3), "beta");
    window.reject();
}

// A width dragged to 222 is still there after reject and show. Changing grid 1's data rows to 30
// between showings makes the next showing rebuild its model with 30 rows instead of 2000.
TEST_F(EngineWindowTest, ColumnWidthsDraggedByTheUserSurviveTheNextShowing) {
    TwoPageWindow window(state);
    window.show();
    window.View(0).setColumnWidth(2, 222);
    window.reject();
    window.Data().Grid(1).Set_Data_Rows(30);  // a window whose row count follows its settings
    window.show();
    EXPECT_EQ(window.View(0).columnWidth(2), 222);
    EXPECT_EQ(window.View(1).model()->rowCount(), 30);
    window.reject();
}

}  // namespace
}  // namespace cs
