/*
 * Drives the IEC61850 variables window through its model, its buttons, keys and mouse, and checks
 * both the grid and the bytes of the table file. Each test writes the file first when it needs
 * rows, builds the window, and shows it, which is when the file is read; edits go in through the
 * model with EditRole, and OK or a leave path decides what is written. Dialogs records every
 * message text and answers each question with the answer set by Set_Next_Answer, so a test must
 * set the answer before the click that asks. The unreadable-file test also runs the TLS
 * certificate window, because both windows share the same open and save path.
 */
#include "tables/tfiec61850_variables.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "foundation/atomic_file.h"
#include "foundation/qt/qt_text.h"
#include "tables/iec61850_variables.h"
#include "support/unopened_window.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// Row 2 has no ReadOnly, Swap or SwapWord, and row 1's factor uses a decimal comma. The trailing
// version comment matches what the window writes, so comparing the file with this string shows
// that nothing was saved.
const std::string kTwoRows =
    "<IEC61850_Variables>"
    "<row Enable=\"Y\" Name=\"Temp\" Type=\"Float\" Length=\"4\" ReadOnly=\"Y\" Position=\"10\" StartBit=\"\" "
    "Conversion=\"None\" MultiplicationFactor=\"1,5\" Swap=\"N\" SwapWord=\"Y\" Mnemonic=\"boiler\"/>"
    "<row Enable=\"N\" Name=\"Alarm\" Type=\"Digital (Bit)\" Length=\"1\" Position=\"20\" StartBit=\"3\" "
    "Conversion=\"None\" MultiplicationFactor=\"None\" Mnemonic=\"\"/>"
    "</IEC61850_Variables><!--SW_VERSION = 1.000-->";

// Set commits a text the way an editor does, so the window sees it as a user's change.
class Iec61850WindowTest : public test::TableWindowTest {
protected:
    std::filesystem::path File() const { return state.Files.IEC61850_Variables; }
    void Write(const std::string& xml) const { test::Write_File(File(), xml); }
    void Set(TFIEC61850_Variables& window, int row, int col, const char* text) {
        window.Model().setData(window.Model().Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

// The grid has 13 columns: the row number plus 12 stored fields, matching the 12 clipboard cells
// and 12 hints checked later. It has 50 data rows, and row labels are 1-based, so model row 1 is
// headed "2".
TEST_F(Iec61850WindowTest, CreationSetsGeometryTextsAndParts) {
    TFIEC61850_Variables window(state);
    EXPECT_EQ(window.size(), QSize(1155, 337));
    EXPECT_EQ(window.windowTitle(), "Set Variables Access for IEC61850");
    EXPECT_EQ(window.findChild<QLabel*>("L_SW_Code")->text(), "CS40518");
    EXPECT_EQ(window.findChild<QLabel*>("L_SW_Desc")->text(), "Set Variables Access for IEC61850");
    ASSERT_NE(window.findChild<QWidget*>("P_Title"), nullptr);
    ASSERT_NE(window.findChild<QWidget*>("P_Button"), nullptr);
    const std::vector<std::pair<const char*, const char*>> buttons{{"Btn_OK", "OK"},
                                                                   {"Btn_Cancel", "Cancel"},
                                                                   {"Btn_DelRow", "Delete Row"},
                                                                   {"Btn_InsRow", "Insert Row"},
                                                                   {"Btn_CopyRow", "Copy Row"},
                                                                   {"Btn_PasteRow", "Paste Row"}};
    // Starting at -1 lets a first button at x 0 pass, while still requiring each later button to
    // lie to the right of the one before.
    int left = -1;
    for (const auto& [name, caption] : buttons) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption);
        EXPECT_GT(button->x(), left) << "left to right";
        left = button->x();
    }
    EXPECT_EQ(window.findChild<QPushButton*>("Btn_OK")->toolTip(), "Confirm and save the Variables List of IEC61850");

    GridView* grid = window.findChild<GridView*>("ACG");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 50);
    EXPECT_EQ(grid->model()->columnCount(), 13);
    EXPECT_EQ(grid->verticalHeader()->width(), 40);
    EXPECT_EQ(grid->Corner_Title(), "N");
    EXPECT_EQ(grid->columnWidth(2), 250);
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), "Start Bit");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Insert the Name of IEC61850 Variable");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toString(), "2");
}

// After showing, NByte_IN is 1438, and the Position limit of 0..1437 checked later is one less.
// Row 2 lacks Swap and reads "N". Row 3, absent from the file, is ticked as enabled and has an
// empty Swap. ReadOnly is a check box, so DisplayRole gives no text.
TEST_F(Iec61850WindowTest, ShowingReadsTheFileWithItsDefaults) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.FormShow();
    EXPECT_EQ(window.NByte_IN, 1438);
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");
    EXPECT_TRUE(Ticked(window, 1, kIecReadOnly));
    EXPECT_EQ(Cell(window, 1, kIecReadOnly, Qt::DisplayRole), "");  // a box, not a text
    EXPECT_FALSE(Ticked(window, 2, kIecEnable));
    EXPECT_EQ(Cell(window, 2, kIecSwap), "N");  // absent flag
    EXPECT_TRUE(Ticked(window, 3, kIecEnable));
    EXPECT_EQ(Cell(window, 3, kIecSwap), "");
    EXPECT_EQ(window.Model().data(window.Model().Cell_Index(1, kIecName), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(224, 250, 254));
}

// Row 1's Enable was never touched yet is written as "Y". The unticked ReadOnly and SwapWord are
// written as "", while the ticked Swap is written as "Y". No message is shown, and only the filled
// row reaches the file.
TEST_F(Iec61850WindowTest, OkSavesValidRowsAndCloses) {
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 1, kIecName, "Temp");
    Set(window, 1, kIecType, "Float");
    Set(window, 1, kIecLength, "4");
    Set(window, 1, kIecPosition, "1437");
    Set(window, 1, kIecConversion, "None");
    Set(window, 1, kIecMultiplicationFactor, "None");
    window.Model().setData(window.Model().Cell_Index(1, kIecSwap), Qt::Checked, Qt::CheckStateRole);
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    EXPECT_EQ(test::Read_File(File()),
              "<IEC61850_Variables><row Enable=\"Y\" Name=\"Temp\" Type=\"Float\" Length=\"4\" ReadOnly=\"\" "
              "Position=\"1437\" StartBit=\"\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"Y\" "
              "SwapWord=\"\" Mnemonic=\"\"/></IEC61850_Variables><!--SW_VERSION = 1.000-->");
}

// A Length of 5 is outside 1..4, so only the first error is shown, the edit stays in the cell, and
// the file keeps kTwoRows. With Length fixed, Position 1438 is one past the last valid byte, 1437.
TEST_F(Iec61850WindowTest, OkWithAnInvalidRowShowsTheFirstErrorAndKeepsTheEdits) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 3, kIecName, "Third");
    Set(window, 3, kIecLength, "5");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 3!! Length must be between 1 and 4");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Cell(window, 3, kIecLength), "5");
    EXPECT_EQ(test::Read_File(File()), kTwoRows);

    Set(window, 3, kIecLength, "2");
    Set(window, 3, kIecPosition, "1438");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 3!! Position must be between 0 and 1437");
    window.reject();
}

// Yes to the exit question closes without writing. The next showing reads the file again, so the
// unsaved "Changed" is gone.
TEST_F(Iec61850WindowTest, CancelLeavesTheFileAndTheNextShowingDropsTheEdits) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 1, kIecName, "Changed");
    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(window, "Btn_Cancel");
    EXPECT_EQ(Dialogs::Last_Text(), "Do you want to exit without saving changes?");
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(test::Read_File(File()), kTwoRows);
    window.show();
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");
    window.reject();
}

// Way 0 is the Cancel button, way 1 is Esc on the grid, and way 2 is the close box. Dialogs::Clear
// at the end of each round keeps the next round's no-question check honest. The final part sets a
// cell away and back: changes are found by comparing with what was read, not by counting edits.
TEST_F(Iec61850WindowTest, CancelEscAndTheCloseBoxAskOnlyAfterAChange) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    const auto leave = [&](int way) {
        if (way == 0) Click(window, "Btn_Cancel");
        if (way == 1) QTest::keyClick(&window.View(), Qt::Key_Escape);
        if (way == 2) window.close();
    };
    for (int way = 0; way < 3; ++way) {
        // Nothing changed: the window goes without a question.
        window.show();
        leave(way);
        EXPECT_FALSE(window.isVisible()) << way;
        EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << way;

        // A cell changed: No keeps the window and the edit, Yes leaves without saving.
        window.show();
        Set(window, 1, kIecName, "Pressure");
        Dialogs::Set_Next_Answer(Answer::No);
        leave(way);
        EXPECT_TRUE(window.isVisible()) << way;
        EXPECT_EQ(Dialogs::Last_Text(), "Do you want to exit without saving changes?");
        EXPECT_EQ(Cell(window, 1, kIecName), "Pressure");
        Dialogs::Set_Next_Answer(Answer::Yes);
        leave(way);
        EXPECT_FALSE(window.isVisible()) << way;
        EXPECT_EQ(test::Read_File(File()), kTwoRows);
        Dialogs::Clear();
    }
    // A change undone by hand is no change.
    window.show();
    Set(window, 1, kIecName, "Other");
    Set(window, 1, kIecName, "Temp");
    window.reject();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
}

// The baseline is what the showing read. Replacing the file afterwards changes nothing in the open
// window. The next showing reads an empty table, so typing the old "Temp" into row 1 now counts as
// an edit.
TEST_F(Iec61850WindowTest, AnEditIsMeasuredAgainstWhatTheShowingReadNotTheFileOfNow) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    // Another program replaces the file while the window is open: the window shows no edit of its own.
    Write("<IEC61850_Variables/>");
    window.reject();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    // The next showing reads the new file: the text the first one read is now an edit.
    window.show();
    Set(window, 1, kIecName, "Temp");
    window.reject();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs::Last_Text(), "Do you want to exit without saving changes?");
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.reject();
}

// Inserting at row 1 pushes Temp and Alarm down to rows 2 and 3, leaving a blank row above data.
// OK refuses that layout rather than dropping or saving anything. Deleting the blank row brings
// the two rows back to rows 1 and 2, and OK then succeeds.
TEST_F(Iec61850WindowTest, OkRefusesWhileABlankRowHasRowsBelowIt) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    window.View().Set_Current_Cell(1, kIecName);
    Click(window, "Btn_InsRow");
    Click(window, "Btn_OK");
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 1!! The row is empty but rows below it hold data: fill it or delete it");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(test::Read_File(File()), kTwoRows) << "nothing dropped, nothing saved";

    Dialogs::Set_Next_Answer(Answer::Yes);
    window.View().Set_Current_Cell(1, kIecName);
    Click(window, "Btn_DelRow");
    Click(window, "Btn_OK");
    EXPECT_EQ(window.result(), QDialog::Accepted) << Dialogs::Last_Text().toStdString();
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");
    EXPECT_EQ(Cell(window, 2, kIecName), "Alarm");
}

// The XML declaration and a comment between rows yield no row on reading. Saving writes neither
// back and keeps the row order.
TEST_F(Iec61850WindowTest, DeclarationAndCommentsInTheFileTakeNoRow) {
    std::string file = kTwoRows;
    file.insert(file.find("<row Enable=\"N\""), "<!-- the alarm -->\n");
    Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + file);
    TFIEC61850_Variables window(state);
    window.show();
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");
    EXPECT_EQ(Cell(window, 2, kIecName), "Alarm");
    Click(window, "Btn_OK");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const std::string saved = test::Read_File(File());
    EXPECT_EQ(saved.rfind("<IEC61850_Variables><row", 0), 0u) << "written as the program writes it: no declaration";
    EXPECT_LT(saved.find("Name=\"Temp\""), saved.find("Name=\"Alarm\""));
    EXPECT_EQ(saved.find("<!-- the alarm -->"), std::string::npos);
}

// No keeps row 1. Yes removes it, so Alarm moves up from row 2, and the row freed at the bottom,
// 50, has an empty Enable.
TEST_F(Iec61850WindowTest, DeleteAsksAndActsOnlyOnYes) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    window.View().Set_Current_Cell(1, kIecName);

    Dialogs::Set_Next_Answer(Answer::No);
    Click(window, "Btn_DelRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Are you sure to delete the Row number 1");
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");

    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(window, "Btn_DelRow");
    EXPECT_EQ(Cell(window, 1, kIecName), "Alarm");
    EXPECT_EQ(Cell(window, 50, kIecEnable), "");  // the freed last row is not enabled
    window.reject();
}

// The fresh row is inserted at the current row 2, with Enable ticked, and pushes Alarm down to row
// 3.
TEST_F(Iec61850WindowTest, InsertStartsAFreshRowAtTheCurrentRow) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    window.View().Set_Current_Cell(2, kIecType);
    Click(window, "Btn_InsRow");
    EXPECT_EQ(Cell(window, 2, kIecName), "");
    EXPECT_TRUE(Ticked(window, 2, kIecEnable));
    EXPECT_EQ(Cell(window, 3, kIecName), "Alarm");
    window.reject();
}

// Paste before any copy is refused. A copy holds 12 cells, columns 1 to 12. Pasting onto the empty
// row 4 asks nothing, so the only text shown so far is the earlier error. Pasting onto the used
// row 2 asks first, and No keeps Alarm.
TEST_F(Iec61850WindowTest, CopyAndPasteWithTheirMessages) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    window.View().Set_Current_Cell(4, kIecName);
    Click(window, "Btn_PasteRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Error!!! Copy a valid row before Paste it");

    window.View().Set_Current_Cell(1, kIecName);
    Click(window, "Btn_CopyRow");
    EXPECT_EQ(state.Row_Clipboard.cells.size(), 12u);

    window.View().Set_Current_Cell(4, kIecName);
    Click(window, "Btn_PasteRow");  // an empty row: no question
    EXPECT_EQ(Cell(window, 4, kIecName), "Temp");
    EXPECT_EQ(Dialogs::Shown_Texts().size(), 1);

    window.View().Set_Current_Cell(2, kIecName);
    Dialogs::Set_Next_Answer(Answer::No);
    Click(window, "Btn_PasteRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Row Already used. Do you want to overwrite the values?");
    EXPECT_EQ(Cell(window, 2, kIecName), "Alarm");
    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(window, "Btn_PasteRow");
    EXPECT_EQ(Cell(window, 2, kIecName), "Temp");

    // Shown again: the copy of the last showing cannot be pasted.
    Dialogs::Set_Next_Answer(Answer::Yes);  // leave without saving the pasted row
    // The pasted row is a change, so reject asks, and the Yes set above answers it.
    window.reject();
    window.show();
    Click(window, "Btn_PasteRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Error!!! Copy a valid row before Paste it");

    // A clipboard of another shape (copied in another window) is refused.
    Click(window, "Btn_CopyRow");
    // Cutting the clipboard to 3 cells gives it the shape of another window's row, which draws its
    // own error text.
    state.Row_Clipboard.cells.resize(3);
    Click(window, "Btn_PasteRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Error in the Copy values!!! Copy a valid row before Paste it");
    window.reject();
}

// Neither of the model's table windows opens on a file it cannot read, so its OK can never write an
// empty table over the file; the same window opens normally once the file is mended.
TEST_F(Iec61850WindowTest, UnreadableTableFileIsReportedAndTheWindowIsNotOpened) {
    TFIEC61850_Variables variables(state);
    TFTLS_Server_Known_Cert certificates(state);
    const std::string illFormed = "<Root>\n<row Name=\"x\">\n</Root>";
    for (TableWindow* window : std::initializer_list<TableWindow*>{&variables, &certificates}) {
        SCOPED_TRACE(window->objectName().toStdString());
        Dialogs::Clear();
        test::Write_File(window->Table_File(), illFormed);
        test::Expect_Not_Opened(*window);
        ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
        EXPECT_TRUE(Dialogs::Last_Text().contains(Q(window->Table_File().filename().string())));
        EXPECT_TRUE(Dialogs::Last_Text().contains("line 3")) << U(Dialogs::Last_Text());
        EXPECT_EQ(test::Read_File(window->Table_File()), illFormed);

        // Shown without exec(), it closes again and its OK writes nothing.
        window->show();
        Click(*window, "Btn_OK");
        // qWaitFor polls, because the close is not expected to have happened by the time Click
        // returns.
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }));
        EXPECT_EQ(test::Read_File(window->Table_File()), illFormed);

        // Once the file is removed, the window opens on an empty table. exec() blocks in its own
        // event loop, so the OK click is queued with singleShot(0) and runs inside that loop.
        std::filesystem::remove(window->Table_File());
        Dialogs::Clear();
        QTimer::singleShot(0, window, [window] { Click(*window, "Btn_OK"); });
        EXPECT_EQ(window->exec(), QDialog::Accepted);
        EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << U(Dialogs::Last_Text());
    }
}

// Clicking the current cell and typing at once edits that cell; the keys never search the rows.
TEST_F(Iec61850WindowTest, TypingRightAfterClickingTheCurrentCellEditsIt) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    // The window must be exposed and active for synthetic mouse clicks and keys to reach the grid.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    GridView& grid = window.View();
    const QPoint cell = grid.visualRect(window.Model().Cell_Index(1, kIecName)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // Waiting past doubleClickInterval makes the second click a separate single click rather than
    // half of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // two single clicks
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // Keys go to the focus widget, which is the editor opened by the click on the current cell.
    for (const char key : std::string("Abc")) QTest::keyClick(QApplication::focusWidget(), key);  // as typed
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kIecName), "Abc");
    // Row 2 keeps "Alarm" and the current row stays 1, which shows no keyboard search ran.
    EXPECT_EQ(Cell(window, 2, kIecName), "Alarm");  // the row a search for "A" would have jumped to
    EXPECT_EQ(grid.Current_Row(), 1);

    // A single click on the current cell still opens its editor once no double click can follow.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // qWaitFor polls until the editor widget appears on the current cell.
    EXPECT_TRUE(QTest::qWaitFor([&grid] { return grid.indexWidget(grid.currentIndex()) != nullptr; }));
    window.reject();
}

TEST_F(Iec61850WindowTest, WriteFailureIsReportedAndTheWindowKeepsTheEdits) {
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 1, kIecName, "Temp");
    Set(window, 1, kIecLength, "1");
    Set(window, 1, kIecPosition, "0");
    Set(window, 1, kIecConversion, "None");
    Set(window, 1, kIecMultiplicationFactor, "2.5");
    // The project folder has gone since the window was shown.
    state.Files = Make_Project_Files(dir / "gone");
    window.Btn_OKClick();
    EXPECT_TRUE(Dialogs::Last_Text().startsWith("Cannot write")) << Dialogs::Last_Text().toStdString();
    EXPECT_TRUE(Dialogs::Last_Text().contains("IEC61850_Variables.xml"));
    EXPECT_TRUE(Dialogs::Last_Text().contains("No such file or directory"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Cell(window, 1, kIecName), "Temp");

    // A full disk leaves the previous file as it was.
    state.Set_Files();
    Write(kTwoRows);
    // Makes the write stop after 20 bytes. The limit is reset before the checks so that no later
    // write in this test is cut short; the file keeping kTwoRows shows the old content survives a
    // failed write.
    Set_Write_Limit_For_Tests(20);
    window.Btn_OKClick();
    Set_Write_Limit_For_Tests(-1);
    EXPECT_TRUE(Dialogs::Last_Text().startsWith("Cannot write"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(test::Read_File(File()), kTwoRows);
    window.reject();
}

// With the option off, Enter leaves the current cell where it is and does not trigger a default
// button. With it on, Enter moves to the next column. From the last cell, row 50 Mnemonic, it
// wraps to row 1 Enable, the first column after the row number.
TEST_F(Iec61850WindowTest, EnterJumpsToTheNextFieldOnlyWithTheOption) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();

    grid.Set_Current_Cell(1, kIecName);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(1, kIecName));  // option off: the grid's own way
    EXPECT_TRUE(window.isVisible());                                         // and no button is pressed by it

    state.Enable_Jump_Field_Tables = true;
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(1, kIecType));
    grid.Set_Current_Cell(50, kIecMnemonic);
    QTest::keyClick(&grid, Qt::Key_Enter);
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(1, kIecEnable));

    // Typing in a cell and pressing Enter keeps the text and moves on.
    grid.Set_Current_Cell(2, kIecName);
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Pressure");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Cell(window, 2, kIecName), "Pressure");
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(2, kIecType));
    EXPECT_TRUE(window.isVisible());  // Enter pressed no button
    window.reject();
}

// Row 0 in DblClickCell is the header. With the option off nothing resizes, and with it on a data
// row still does nothing. A real double click on the header fits the column to its contents, so
// the width ends between 20 and 300.
TEST_F(Iec61850WindowTest, HeaderDoubleClickFitsTheColumnOnlyWithTheOption) {
    Write(kTwoRows);
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    grid.setColumnWidth(kIecMnemonic, 300);

    window.DblClickCell(0, kIecMnemonic);
    EXPECT_EQ(grid.columnWidth(kIecMnemonic), 300);

    state.Double_Click_Auto_Size = true;
    window.DblClickCell(3, kIecMnemonic);  // a data cell: nothing
    EXPECT_EQ(grid.columnWidth(kIecMnemonic), 300);

    const int section = grid.horizontalHeader()->sectionViewportPosition(kIecMnemonic) + 20;
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(section, 5));
    EXPECT_LT(grid.columnWidth(kIecMnemonic), 300);
    EXPECT_GT(grid.columnWidth(kIecMnemonic), 20);
    window.reject();
}

// The vertical header section at index 2 is window row 3: the selection model counts from 0, while
// Current_Row and ClickCell count from 1. ClickCell(5, 0) therefore selects model row 4.
TEST_F(Iec61850WindowTest, ClickOnTheRowNumberSelectsTheRow) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    const int y = grid.verticalHeader()->sectionViewportPosition(2) + 5;
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, y));
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, QModelIndex()));
    EXPECT_EQ(grid.Current_Row(), 3);

    window.ClickCell(5, 0);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(4, QModelIndex()));
    window.reject();
}

// Only header cells, row 0, have hints; data row 4 gives "". There are 12 hints, one per stored
// column. Set_Lang reads the text table again, so text 923 changes the Name hint.
TEST_F(Iec61850WindowTest, HintsOnlyOverHeaderCells) {
    TFIEC61850_Variables window(state);
    EXPECT_EQ(window.GridHint(0, 2), "Insert the Name of IEC61850 Variable");
    EXPECT_EQ(window.GridHint(0, 7), "Select the bit to set in the Internal Data Array (Valid only for Digital (Bit))");
    EXPECT_EQ(window.GridHint(4, 2), "");
    EXPECT_EQ(window.Hint_List().size(), 12u);

    state.Text_Table.Set(923, "Nome");
    window.Set_Lang();
    EXPECT_EQ(window.GridHint(0, 2), "Nome");
}

// Row 1's Enable starts ticked, so a click makes it "N". Space on the current cell ticks ReadOnly,
// which starts unticked.
TEST_F(Iec61850WindowTest, CheckBoxesToggleByClickAndSpace) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    const QRect cell = grid.visualRect(window.Model().Cell_Index(1, kIecEnable));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Cell(window, 1, kIecEnable), "N");

    grid.Set_Current_Cell(1, kIecReadOnly);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(Cell(window, 1, kIecReadOnly), "Y");
    window.reject();
}

// The Type list is fixed, not editable, with three choices. The factor list is editable and keeps
// a typed "2,5" as written.
TEST_F(Iec61850WindowTest, PickListsOfferTheirChoicesAndTheFactorTakesTypedText) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();

    grid.Set_Current_Cell(1, kIecType);
    grid.edit(grid.currentIndex());
    auto* type = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(type, nullptr);
    EXPECT_FALSE(type->isEditable());
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(type->itemText(2), "Digital (Bit)");
    type->setCurrentIndex(2);
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kIecType), "Digital (Bit)");

    grid.Set_Current_Cell(1, kIecMultiplicationFactor);
    grid.edit(grid.currentIndex());
    auto* factor = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(factor, nullptr);
    EXPECT_TRUE(factor->isEditable());
    factor->setEditText("2,5");
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kIecMultiplicationFactor), "2,5");
    window.reject();
}

// The root here is "R", not IEC61850_Variables, yet the row is still read. "Word" is not one of
// Type's choices, and opening and committing the editor without a pick keeps the text unchanged.
TEST_F(Iec61850WindowTest, PickListKeepsATextOutsideItsChoicesUntilOneIsChosen) {
    Write("<R><row Name=\"a\" Type=\"Word\"/></R>");
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    grid.Set_Current_Cell(1, kIecType);
    grid.edit(grid.currentIndex());
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kIecType), "Word");
    window.reject();
}

}  // namespace
}  // namespace cs
