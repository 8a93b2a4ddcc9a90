// The keys and clicks users of Windows grids expect, in the model's two table windows: Ctrl+V into the
// selected cell, Delete and Backspace clearing it, F2 and double click editing, a list opening on the first
// click of its selected cell, Enter on a focused button, and No as the default of questions that discard.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tables/cell_edits.h"
#include "tables/iec61850_variables.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/tls_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// A certificate of several lines ending in a newline; the certificate cell must keep all of it,
// last newline included, where a one-line cell would keep only the first line.
const QString kPem = QStringLiteral(
    "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ2VydGlmaWNhdGUgZm9yIHRlc3Rz\n-----END CERTIFICATE-----\n");

class GridKeysTest : public test::TableWindowTest {
protected:
    // Writes through the model with EditRole, as a committed edit would, without keys or an
    // editor.
    static void Set(TableWindow& window, int row, int col, const QString& text) {
        window.Model().setData(window.Model().Cell_Index(row, col), text, Qt::EditRole);
    }
    // Focus first, so the key clicks that follow reach the grid and not another widget.
    static void Select(GridView& grid, int row, int col) {
        grid.setFocus();
        grid.Set_Current_Cell(row, col);
    }
    // Ctrl+V goes to the grid itself, not to an editor, so it exercises the grid's paste into the
    // selected cell.
    static void Paste(GridView& grid, const QString& clipboard) {
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    }
    // visualRect is in viewport coordinates, which is what clicks sent to grid.viewport() expect.
    static QPoint Centre(GridView& grid, int row, int col) {
        return grid.visualRect(grid.Model().Cell_Index(row, col)).center();
    }
};

// Pasted_Cell_Text gives the new cell text, or nullopt when the cell refuses the paste: one-line
// cells keep the first line, cut at kOneLineCellLimit; a choice is matched ignoring case and
// blanks and refused when unknown or empty; check boxes and column 0 refuse everything.
TEST(CellEdits, PasteRespectsTheKindOfTheCell) {
    TableData table(Iec61850_Variables_Schema());
    const GridData& grid = table.Grid(0);
    // Five characters over the limit, so the expected text is exactly kOneLineCellLimit characters
    // long.
    const std::string longLine(kOneLineCellLimit + 5, 'x');
    const struct {
        int col;
        std::string clipboard;
        std::optional<std::string> cell;
    } cases[] = {
        {kIecName, "Temp", "Temp"},
        {kIecName, "Temp\r\nsecond line\n", "Temp"},  // a one-line cell takes the first line
        {kIecName, "", ""},
        {kIecName, longLine, std::string(kOneLineCellLimit, 'x')},
        {kIecType, "Float", "Float"},
        {kIecType, " float\n", "Float"},  // a choice, written as the list has it
        {kIecType, "Double", std::nullopt},
        {kIecType, "", std::nullopt},
        {kIecMultiplicationFactor, "2,5\n", "2,5"},  // an editable list takes any line
        {kIecEnable, "Y", std::nullopt},
        {kIecReadOnly, "N", std::nullopt},
        {0, "7", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pasted_Cell_Text(grid, c.col, c.clipboard), c.cell) << c.col << " \"" << c.clipboard << '"';

    // The certificate column keeps its text unchanged, carriage returns and the trailing line
    // break included.
    TableData certificates(TLS_Known_Cert_Schema());
    const std::string pem = "-----BEGIN CERTIFICATE-----\r\nAAA\r\n-----END CERTIFICATE-----\r\n";
    EXPECT_EQ(Pasted_Cell_Text(certificates.Grid(0), kCertCertificate, pem), pem);
}

TEST_F(GridKeysTest, CtrlVPastesIntoTheSelectedCellWithoutOpeningItsEditor) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    Select(grid, 2, kIecName);
    Paste(grid, "Pressure\n");
    EXPECT_EQ(Cell(window, 2, kIecName), "Pressure");
    // No editor may be left open on the cell after the paste.
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);

    Select(grid, 2, kIecType);
    Paste(grid, "digital (bit)");
    EXPECT_EQ(Cell(window, 2, kIecType), "Digital (Bit)");
    Paste(grid, "Double");  // not a choice: the cell keeps its value
    EXPECT_EQ(Cell(window, 2, kIecType), "Digital (Bit)");

    // A check box refuses a paste, so the box keeps the tick it had.
    Select(grid, 2, kIecEnable);
    Paste(grid, "N");
    EXPECT_TRUE(Ticked(window, 2, kIecEnable));
    window.reject();
}

TEST_F(GridKeysTest, ACertificateIsPastedWholeAndRowCopyAndPasteStillWork) {
    TFTLS_Server_Known_Cert window(state);
    window.show();
    GridView& grid = window.View();
    Select(grid, 1, kCertCertificate);
    Paste(grid, kPem);
    EXPECT_EQ(Cell(window, 1, kCertCertificate), kPem);

    // The row buttons keep their own clipboard, apart from the system's.
    QApplication::clipboard()->setText("something else");
    // The row buttons use the window's own row clipboard; the system clipboard text set just
    // before must not reach row 2.
    window.Btn_CopyRowClick();
    grid.Set_Current_Cell(2, kCertMnemonic);
    window.Btn_PasteRowClick();
    EXPECT_EQ(Cell(window, 2, kCertCertificate), kPem);
    // Pasting onto the empty row 2 asks no question.
    EXPECT_EQ(Dialogs::Unanswered_Questions(), 0);

    // Ctrl+V in an open editor is the editor's paste.
    grid.Set_Current_Cell(3, kCertMnemonic);
    // With the editor open, Ctrl+V is the QLineEdit's own paste and inserts "abc" after the typed
    // "x".
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    QApplication::clipboard()->setText("abc");
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // Commit_Edit writes the editor's text back to the model before the cell is read.
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 3, kCertMnemonic), "xabc");
    window.reject();
}

TEST_F(GridKeysTest, DeleteAndBackspaceClearTheSelectedCellsButNotCheckBoxes) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    Set(window, 1, kIecName, "Temp");
    Set(window, 1, kIecType, "Float");
    Set(window, 2, kIecName, "Level");
    Select(grid, 1, kIecName);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(Cell(window, 1, kIecName), "");
    EXPECT_EQ(Cell(window, 1, kIecType), "Float");
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);

    // A selected range, check boxes included: only the text and list cells are cleared.
    Set(window, 1, kIecName, "Temp");
    // The rectangle runs from Enable of row 1 to Type of row 2, so it holds check boxes as well as
    // Name and Type cells.
    grid.selectionModel()->select(
        QItemSelection(window.Model().Cell_Index(1, kIecEnable), window.Model().Cell_Index(2, kIecType)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_Backspace);
    EXPECT_EQ(Cell(window, 1, kIecName), "");
    EXPECT_EQ(Cell(window, 2, kIecName), "");
    EXPECT_EQ(Cell(window, 1, kIecType), "");
    EXPECT_TRUE(Ticked(window, 1, kIecEnable));
    EXPECT_EQ(Cell(window, 1, 0), "1");

    // In an open editor the keys edit its text.
    Set(window, 3, kIecName, "abc");
    Select(grid, 3, kIecName);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    // Cursor after the third character, so Backspace removes the "c" inside the editor rather than
    // clearing the cell.
    editor->setCursorPosition(3);
    QTest::keyClick(editor, Qt::Key_Backspace);
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 3, kIecName), "ab");
    window.reject();
}

TEST_F(GridKeysTest, F2AndDoubleClickEditTheCell) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    Set(window, 1, kIecPosition, "10");
    Select(grid, 1, kIecPosition);
    // F2 opens the editor on the current text; End then typing appends to it, turning 10 into 100.
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "10");
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "0");
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kIecPosition), "100");

    // The double click must leave a line editor open on exactly the clicked Mnemonic cell, not on
    // the cell that was current before.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 2, kIecMnemonic));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 2, kIecMnemonic));
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(2, kIecMnemonic));
    EXPECT_NE(qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex())), nullptr);
    // Discard_Edit closes the editor without writing to the model.
    grid.Discard_Edit();
    window.reject();
}

TEST_F(GridKeysTest, FirstClickOnTheSelectedCellOfAListOpensTheList) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& grid = window.View();
    // The first click on a cell that is not yet selected only selects it: no editor opens.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 2, kIecConversion));  // selects it
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(2, kIecConversion));
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);

    // A second click on the now selected list cell must open the combo box with its popup already
    // showing.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 2, kIecConversion));
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(combo, nullptr) << "the list opens at once, not after the double-click time";
    EXPECT_TRUE(combo->view()->isVisible());
    // The popup is closed and the edit discarded before the window goes, so the model keeps its
    // value.
    combo->hidePopup();
    grid.Discard_Edit();

    // A text cell opens its editor as before, and no list.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 3, kIecName));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Centre(grid, 3, kIecName));
    // A text cell's editor may appear only after a delay, so QTRY_VERIFY keeps polling until it
    // does.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex())) != nullptr);
    window.reject();
}

TEST_F(GridKeysTest, EnterPressesTheFocusedButtonButInTheGridNoButton) {
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 1, kIecName, "Temp");
    // Return on the focused Insert button inserts an empty row at the current row 1, moving Temp
    // down to row 2.
    auto* insert = window.findChild<QPushButton*>("Btn_InsRow");
    window.View().Set_Current_Cell(1, kIecName);
    insert->setFocus();
    QTest::keyClick(insert, Qt::Key_Return);
    EXPECT_EQ(Cell(window, 1, kIecName), "");
    EXPECT_EQ(Cell(window, 2, kIecName), "Temp");

    // Return in the grid presses no default button: the window stays open and no variables file is
    // written.
    window.View().setFocus();
    QTest::keyClick(&window.View(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(std::filesystem::exists(state.Files.IEC61850_Variables));
    window.reject();
}

TEST_F(GridKeysTest, QuestionsThatDiscardOrOverwriteDefaultToNo) {
    TFIEC61850_Variables window(state);
    window.show();
    Set(window, 1, kIecName, "Temp");
    window.View().Set_Current_Cell(1, kIecName);
    // Deleting a used row asks a question whose default answer is No.
    window.Btn_DelRowClick();
    EXPECT_EQ(Dialogs::Last_Kind(), Dialogs::Kind::Question);
    EXPECT_EQ(Dialogs::Last_Default(), Answer::No);

    window.Btn_CopyRowClick();
    window.Btn_PasteRowClick();  // onto the used row itself
    EXPECT_EQ(Dialogs::Last_Text(), "Row Already used. Do you want to overwrite the values?");
    EXPECT_EQ(Dialogs::Last_Default(), Answer::No);
    window.reject();
}

TEST_F(GridKeysTest, TheWindowGrowsAndItsGridWithIt) {
    TFIEC61850_Variables window(state);
    window.show();
    // The window's minimum size; a later resize below it is clamped back to this size.
    EXPECT_EQ(window.minimumSize(), QSize(1155, 337));
    // Index of the last row visible in the viewport, to check that the grid shows more rows once
    // the window grows.
    const int rowsBefore = window.View().rowAt(window.View().viewport()->height() - 1);
    window.resize(1300, 900);
    // On a real display the window manager grants the new size a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.View().width() == 1300; }, 5000));
    EXPECT_EQ(window.View().width(), 1300);
    // More than ten extra rows must become visible after the grid grows to 900 pixels of window
    // height.
    EXPECT_GT(window.View().rowAt(window.View().viewport()->height() - 1), rowsBefore + 10);
    // The P_Button band must stay at the bottom edge: its last pixel row is the window's last.
    auto* band = window.findChild<QWidget*>("P_Button");
    EXPECT_EQ(band->geometry().bottom(), window.height() - 1);
    // Asking for less than the minimum gives the minimum size, 1155 by 337.
    window.resize(200, 100);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.size() == QSize(1155, 337); }, 5000));
    EXPECT_EQ(window.size(), QSize(1155, 337));
    window.reject();
}

}  // namespace
}  // namespace cs
