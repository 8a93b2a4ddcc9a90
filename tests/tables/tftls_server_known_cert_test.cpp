/*
 * Drives the known-certificate window through its slots and its grid model, checking its layout
 * and texts, the file OK writes, how Enable is read back, the multi-line certificate editor, and
 * row delete, copy and paste. TlsWindowTest sets cell text with the edit role and tick boxes with
 * the check-state role on the enable column. Dialogs records each question the window asks, and
 * Set_Next_Answer picks the reply to the next one.
 */
#include "tables/tftls_server_known_cert.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "tables/grid_delegates.h"
#include "tables/tls_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

class TlsWindowTest : public test::TableWindowTest {
protected:
    // The table file the tests write before opening the window and read after OK.
    std::filesystem::path File() const { return state.Files.TLS_Known_Cert; }
    static void Set(TableWindow& window, int row, int col, const QString& text) {
        window.Model().setData(window.Model().Cell_Index(row, col), text, Qt::EditRole);
    }
    static void Tick(TableWindow& window, int row, bool ticked) {
        window.Model().setData(window.Model().Cell_Index(row, kCertEnable), ticked ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    }
};

TEST_F(TlsWindowTest, CreationSetsGeometryTextsAndRows) {
    TFTLS_Server_Known_Cert window(state);
    EXPECT_EQ(window.size(), QSize(800, 337));
    EXPECT_EQ(window.windowTitle(), "Definition the list of Known Certificates");
    EXPECT_EQ(window.findChild<QLabel*>("L_SW_Desc")->text(), "Definition the list of Known Certificates");
    EXPECT_EQ(window.findChild<QPushButton*>("Btn_PasteRow")->toolTip(), "Paste the Copied Fields in the Selected Row");
    GridView* grid = window.findChild<GridView*>("ASG");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 10);
    EXPECT_EQ(grid->model()->columnCount(), 4);
    // Rows start 60 high and the user can still resize them.
    EXPECT_EQ(grid->rowHeight(0), 60);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(grid->columnWidth(kCertCertificate), 500);
    EXPECT_EQ(grid->model()->headerData(kCertCertificate, Qt::Horizontal).toString(), "Certificate");
    EXPECT_EQ(window.GridHint(0, kCertEnable), "Enable/Disable the Row with TLS Certificate");
    EXPECT_EQ(window.GridHint(0, kCertMnemonic), "Insert a Description of TLS Certificate");
}

TEST_F(TlsWindowTest, OkAlwaysSavesWhatWasTypedAndUntickedRowsAsN) {
    TFTLS_Server_Known_Cert window(state);
    window.show();
    // Leading blanks and embedded newlines are kept: the saved attribute keeps the blanks and
    // writes each newline as &#10;, and the mnemonic " first " is not trimmed either.
    const QString certificate = "  -----BEGIN CERTIFICATE-----\nMIIB\n  -----END CERTIFICATE-----";
    Set(window, 1, kCertCertificate, certificate);
    Set(window, 1, kCertMnemonic, " first ");
    // Row 2 holds text that is not a certificate and is unticked; OK still saves it, with
    // Enable="N", and asks nothing.
    Set(window, 2, kCertCertificate, "second");
    Tick(window, 2, false);
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    // Only rows 1 and 2 are written; the empty rows after them are left out.
    EXPECT_EQ(test::Read_File(File()),
              "<TLS_Server_Known_Cert><row Enable=\"Y\" Certificate=\"  -----BEGIN CERTIFICATE-----&#10;MIIB&#10;"
              "  -----END CERTIFICATE-----\" Mnemonic=\" first \"/><row Enable=\"N\" Certificate=\"second\" "
              "Mnemonic=\"\"/></TLS_Server_Known_Cert><!--SW_VERSION = 1.000-->");

    window.show();
    EXPECT_EQ(Cell(window, 1, kCertCertificate), certificate);
    EXPECT_FALSE(Ticked(window, 2, kCertEnable));
    // Row 3 was never touched and stays ticked.
    EXPECT_TRUE(Ticked(window, 3, kCertEnable));
    window.reject();
}

// Only Enable="N" unticks a row: lower-case n and No both leave it ticked.
TEST_F(TlsWindowTest, OnlyExactlyNUnticksOnLoading) {
    test::Write_File(File(),
                     "<TLS_Server_Known_Cert><row Enable=\"n\" Certificate=\"a\"/><row Enable=\"N\" "
                     "Certificate=\"b\"/><row Enable=\"No\" Certificate=\"c\"/></TLS_Server_Known_Cert>");
    TFTLS_Server_Known_Cert window(state);
    window.show();
    EXPECT_TRUE(Ticked(window, 1, kCertEnable));
    EXPECT_FALSE(Ticked(window, 2, kCertEnable));
    EXPECT_TRUE(Ticked(window, 3, kCertEnable));
    window.reject();
}

TEST_F(TlsWindowTest, CertificatesAreEditedInAMultiLineEditor) {
    TFTLS_Server_Known_Cert window(state);
    window.show();
    GridView& grid = window.View();
    grid.Set_Current_Cell(1, kCertCertificate);
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QPlainTextEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(editor->height(), MultiLineDelegate::kMinimumEditorHeight);
    QTest::keyClicks(editor, "  line one");
    QTest::keyClick(editor, Qt::Key_Return);  // a new line: the jump option is off
    QTest::keyClicks(editor, "line two");
    grid.Commit_Edit();
    // The two leading blanks survive the commit.
    EXPECT_EQ(Cell(window, 1, kCertCertificate), "  line one\nline two");

    // With the option on, Enter leaves the editor for the next field.
    state.Enable_Jump_Field_Tables = true;
    grid.edit(grid.currentIndex());
    editor = qobject_cast<QPlainTextEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    // Ctrl+End puts the caret at the end of the text, so the ! is appended after "line two".
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, "!");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Cell(window, 1, kCertCertificate), "  line one\nline two!");
    // Return committed the edit and moved the current cell to the mnemonic of the same row.
    EXPECT_EQ(grid.currentIndex(), window.Model().Cell_Index(1, kCertMnemonic));
    window.reject();
}

TEST_F(TlsWindowTest, UntouchedCertificateKeepsItsLineEnds) {
    test::Write_File(File(), "<TLS_Server_Known_Cert><row Certificate=\"a&#13;&#10;b\"/></TLS_Server_Known_Cert>");
    TFTLS_Server_Known_Cert window(state);
    window.show();
    GridView& grid = window.View();
    grid.Set_Current_Cell(1, kCertCertificate);
    grid.edit(grid.currentIndex());
    // Opening the editor and committing without typing leaves the CR LF pair read from the file in
    // place.
    grid.Commit_Edit();
    EXPECT_EQ(Cell(window, 1, kCertCertificate), "a\r\nb");
    window.reject();
}

TEST_F(TlsWindowTest, DeleteYesAndNoAndTheFreedRowIsTicked) {
    TFTLS_Server_Known_Cert window(state);
    window.show();
    // Every row is filled and unticked, so the freed last row can be told apart when it comes back
    // ticked.
    for (int row = 1; row <= 10; ++row) {
        Set(window, row, kCertCertificate, QString("c%1").arg(row));
        Tick(window, row, false);
    }
    window.View().Set_Current_Cell(3, kCertCertificate);
    // Answering No leaves the rows as they were; Yes then moves rows 4 to 10 up by one.
    Dialogs::Set_Next_Answer(Answer::No);
    window.Btn_DelRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Are you sure to delete the Row number 3");
    EXPECT_EQ(Cell(window, 3, kCertCertificate), "c3");
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.Btn_DelRowClick();
    EXPECT_EQ(Cell(window, 3, kCertCertificate), "c4");
    EXPECT_EQ(Cell(window, 10, kCertCertificate), "");
    EXPECT_TRUE(Ticked(window, 10, kCertEnable));
    // Row 9, the old row 10, keeps its unticked box.
    EXPECT_FALSE(Ticked(window, 9, kCertEnable));
    window.reject();
}

TEST_F(TlsWindowTest, CopyAndPasteCarryTheEnableState) {
    TFTLS_Server_Known_Cert window(state);
    window.show();
    Set(window, 1, kCertCertificate, "cert");
    // The copied row is unticked, so the paste can show that the box travels with the text.
    Tick(window, 1, false);
    window.View().Set_Current_Cell(1, kCertCertificate);
    window.Btn_CopyRowClick();

    // A mnemonic of blanks makes the row used in this grid.
    Set(window, 2, kCertMnemonic, "  ");
    window.View().Set_Current_Cell(2, kCertCertificate);
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.Btn_PasteRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Row Already used. Do you want to overwrite the values?");
    EXPECT_EQ(Cell(window, 2, kCertCertificate), "cert");
    EXPECT_FALSE(Ticked(window, 2, kCertEnable));

    // A row holding only its box is overwritten without a question.
    Dialogs::Clear();
    window.View().Set_Current_Cell(5, kCertCertificate);
    window.Btn_PasteRowClick();
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    EXPECT_EQ(Cell(window, 5, kCertCertificate), "cert");
    window.reject();
}

}  // namespace
}  // namespace cs
