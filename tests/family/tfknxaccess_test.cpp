/*
 * Tests the KNX access window on a one-row file: it loads into a 1024-row grid, an edited cell is
 * saved by OK, a refused row keeps the window open, and Delete asks before it clears. Each test
 * writes the file first, because the window reads it when shown.
 */
#include "family/family_table_window.h"

#include <QPushButton>

#include "family/knx_access_table.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// One enabled row whose Mnemonic is "pump". The first two tests compare the saved file byte for
// byte with this text, the trailing version comment included.
const std::string kOneRow =
    "<BACnet_to_KNX><KNX_in_Write>"
    "<row Enable=\"Y\" Source_Address=\"1.1.20\" Destination_Address=\"1/2/3\" APCI=\"Write\" Priority=\"Low\" "
    "Format=\"2 Byte\" Extended=\"N\" ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\" On_Timer=\"N\" "
    "Poll_Time=\"1000\" Position=\"100\" Bit_Mode=\"No\" Length=\"2\" Mnemonic=\"pump\"/>"
    "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.000-->";

class KnxWindowTest : public test::TableWindowTest {
protected:
    std::filesystem::path File() const { return state.Files.In("KNX_SetAccess.xml"); }
    // Edits go through the model with EditRole, as a typed edit would, so the window's own data
    // sees the change.
    static void Set(TableWindow& window, int row, int col, const char* text) {
        window.Model().setData(window.Model().Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

TEST_F(KnxWindowTest, ShowEditAndOkSavesTheFile) {
    test::Write_File(File(), kOneRow);
    TFKNXAccess window(state);
    window.show();
    EXPECT_EQ(Cell(window, 1, kKnxSourceAddress), "1.1.20");
    EXPECT_TRUE(Ticked(window, 1, kKnxOnChange));
    EXPECT_EQ(window.Model().rowCount(), 1024);

    Set(window, 1, kKnxMnemonic, "main pump");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    std::string expected = kOneRow;
    // The search includes the quotes, so the 6 characters replaced are exactly `"pump"`, and the
    // attribute becomes Mnemonic="main pump" with nothing else moved.
    expected.replace(expected.find("\"pump\""), 6, "\"main pump\"");
    EXPECT_EQ(test::Read_File(File()), expected);
}

TEST_F(KnxWindowTest, ARefusedRowKeepsTheWindowOpenAndTheFileUntouched) {
    test::Write_File(File(), kOneRow);
    TFKNXAccess window(state);
    window.show();
    // 32 is one past the 0-31 main group that the refusal text allows, so the row fails the check
    // on OK.
    Set(window, 1, kKnxDestinationAddress, "32/0/0");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text().toStdString(),
              "Error row 1!! Destination Address must be a Group Address main/middle/sub (0-31/0-7/0-255) or "
              "main/sub (0-31/0-2047), not all zero, or a number between 1 and 65535");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Cell(window, 1, kKnxDestinationAddress), "32/0/0");
    // The file still matches the text written before the window opened, so a refused OK writes
    // nothing.
    EXPECT_EQ(test::Read_File(File()), kOneRow);
    window.reject();
}

TEST_F(KnxWindowTest, DeleteAsksWithItsOwnTextAndLeavesHiddenColumns) {
    test::Write_File(File(), kOneRow);
    TFKNXAccess window(state);
    window.show();
    // Column hiding is set per grid, here grid 0, before the delete, so the trailing comment's
    // check covers a hidden column.
    window.Set_Column_Hidden(0, kKnxMnemonic, true);
    window.View().Set_Current_Cell(1, kKnxSourceAddress);
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.Btn_DelRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Are you sure to delete the Row number 1");
    EXPECT_EQ(Cell(window, 1, kKnxSourceAddress), "");
    EXPECT_EQ(Cell(window, 1, kKnxMnemonic), "pump");  // hidden: not shifted, not cleared
    window.reject();
}

}  // namespace
}  // namespace cs
