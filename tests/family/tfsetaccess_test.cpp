/*
 * Tests the Modbus master access window, with a Read page and a Write page. The tests cover how it
 * is built, what showing it prepares, and how OK checks both grids and saves them. Showing the
 * window reads the file, sizes the Position choices, resets the active page and loads topic
 * indexes back into names. Copy flags are kept per page, and a fresh show clears them.
 */
#include "family/tfsetaccess.h"

#include <QLabel>
#include <QTabWidget>

#include "family/modbus_master_table.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// Read row 1 has Index_Topic "-1", meaning no topic; the Write row has its own OnChange and OnCMD
// attributes.
const std::string kFile =
    "<EtherNetIP_to_Modbus>"
    "<Modbus_Read><row Enable=\"Y\" Slave_ID=\"1\" Type=\"Holding Register\" Address=\"0\" NPoint=\"10\" "
    "PollTime=\"1000\" MaxError=\"3\" Position=\"100\" Bit=\"\" Swap=\"N\" SwapWord=\"N\" Index_Topic=\"-1\" "
    "Mnemonic=\"pump\"/></Modbus_Read>"
    "<Modbus_Write><row Enable=\"Y\" Slave_ID=\"2\" Type=\"Coil Status\" Address=\"5\" NPoint=\"8\" PollTime=\"0\" "
    "OnChange=\"Y\" OnCMD=\"N\" MaxError=\"0\" Position=\"200\" Bit=\"0\" Swap=\"N\" SwapWord=\"N\" "
    "Mnemonic=\"valve\"/></Modbus_Write>"
    "</EtherNetIP_to_Modbus><!--SW_VERSION = 1.006-->";

class SetAccessWindowTest : public test::TableWindowTest {
protected:
    std::filesystem::path File() const { return state.Files.In("ModbusM_SetAccess.xml"); }
    // Grid 0 is Modbus Read and grid 1 is Modbus Write.
    static void Set(TFSetAccess& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

TEST_F(SetAccessWindowTest, CreationBuildsBothPagesWithTheirTexts) {
    TFSetAccess window(state);
    // The window size is fixed at creation, before it is shown.
    EXPECT_EQ(window.size(), QSize(1050, 337));
    EXPECT_EQ(window.windowTitle(), "Set Modbus Access");
    EXPECT_EQ(window.findChild<QLabel*>("L_SW_Code")->text(), "CS40518");
    EXPECT_EQ(window.findChild<QPushButton*>("Btn_OK")->toolTip(),
              "Confirm and save the Modbus Master Set Access List");
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Modbus Read");
    EXPECT_EQ(pages->tabText(1), "Modbus Write");
    EXPECT_EQ(pages->widget(1)->objectName(), "TS_Modbus_Write");

    GridView* read = window.findChild<GridView*>("ACG_Modbus_Read");
    GridView* write = window.findChild<GridView*>("ACG_Modbus_Write");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(read->model()->rowCount(), 512);
    // The write grid has one column more than the read grid.
    EXPECT_EQ(read->model()->columnCount(), 14);
    EXPECT_EQ(write->model()->columnCount(), 15);
    EXPECT_EQ(read->model()->headerData(kMbrSwapWord, Qt::Horizontal).toString(), "SwapWord");
    EXPECT_EQ(write->model()->headerData(kMbwOnCMD, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Enable or Disable the Possibility to Send the Write Modbus Reques when Arrive a Commnad");
    // Hint_List is indexed from 0 while grid columns start at 1, hence the - 1.
    EXPECT_EQ(window.Hint_List(0).at(kMbrTopic - 1), "Select the Topic from the List");
}

TEST_F(SetAccessWindowTest, ShowingPreparesTheGridsAndReadsTheFile) {
    test::Write_File(File(), kFile);
    TFSetAccess window(state);
    // Grid 1 is made active before show, so the next check shows that showing resets it.
    window.Set_Active_Grid(1);
    window.show();
    EXPECT_EQ(window.Active_Grid(), 0u);  // the read page comes first
    EXPECT_EQ(window.NByte_IN, 1438);
    EXPECT_EQ(window.NByte_OUT, 1438);
    EXPECT_TRUE(window.View(0).isColumnHidden(kMbrTopic));
    EXPECT_FALSE(window.View(0).isColumnHidden(kMbrPosition));
    EXPECT_FALSE(window.View(0).isColumnHidden(kMbrBit));
    // Both pages offer positions from 0 to 1437, one less than the 1438 bytes set for input and
    // output.
    EXPECT_EQ(window.Data().Grid(0).Choices(kMbrPosition), Number_Choices(0, 1437));
    EXPECT_EQ(window.Data().Grid(1).Choices(kMbwPosition), Number_Choices(0, 1437));
    // No topic has been published, so the topic list is empty and row 1's topic index is -1.
    EXPECT_TRUE(window.List_Publish_Topic().empty());
    EXPECT_EQ(window.ComboItem_Topic(1), -1);
    EXPECT_EQ(Cell(window, 1, kMbrMnemonic), "pump");
    // The write grid is read through its model with EditRole, since Cell reads grid 0.
    EXPECT_EQ(window.Model(1).data(window.Model(1).Cell_Index(1, kMbwMnemonic), Qt::EditRole).toString(), "valve");
    window.reject();
}

TEST_F(SetAccessWindowTest, OkSavesBothPagesAndCloses) {
    test::Write_File(File(), kFile);
    TFSetAccess window(state);
    window.show();
    // Only the mnemonic changes on Read row 1; its other saved values must come back as loaded.
    Set(window, 0, 1, kMbrMnemonic, "pump 1");
    Set(window, 1, 2, kMbwSlaveId, "3");
    Set(window, 1, 2, kMbwType, "Holding Register");
    Set(window, 1, 2, kMbwAddress, "7");
    Set(window, 1, 2, kMbwNPoint, "2");
    Set(window, 1, 2, kMbwPollTime, "0");
    Set(window, 1, 2, kMbwMaxError, "0");
    Set(window, 1, 2, kMbwPosition, "1434");
    // bitbtn1Click leads to the same accepted save as OK.
    window.bitbtn1Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << Dialogs::Last_Text().toStdString();
    const std::string saved = test::Read_File(File());
    EXPECT_NE(saved.find("Mnemonic=\"pump 1\"/></Modbus_Read>"), std::string::npos) << saved;
    // Write row 2 is new. Enable is saved as "Y" although the test never set it, and the flags
    // left untouched are saved as empty strings.
    EXPECT_NE(saved.find("<row Enable=\"Y\" Slave_ID=\"3\" Type=\"Holding Register\" Address=\"7\" NPoint=\"2\" "
                         "PollTime=\"0\" OnChange=\"\" OnCMD=\"\" MaxError=\"0\" Position=\"1434\" Bit=\"\" "
                         "Swap=\"\" SwapWord=\"\" Mnemonic=\"\"/></Modbus_Write>"),
              std::string::npos)
        << saved;
}

TEST_F(SetAccessWindowTest, ARefusedRowKeepsTheWindowOpenAndTheFile) {
    test::Write_File(File(), kFile);
    TFSetAccess window(state);
    window.show();
    Set(window, 1, 1, kMbwPosition, "1437");  // 8 coils from bit 0 fit; 9 do not
    Set(window, 1, 1, kMbwNPoint, "9");
    window.bitbtn1Click();
    // The check names the page, [Modbus Write], so a maintainer can tell which grid holds the row.
    EXPECT_EQ(Dialogs::Last_Text(),
              "Error row 1!! [Modbus Write] Too many bytes to read starting from the Position indicate");
    EXPECT_TRUE(window.isVisible());
    // The refused OK leaves the file byte for byte as written.
    EXPECT_EQ(test::Read_File(File()), kFile);
    window.reject();
}

TEST_F(SetAccessWindowTest, AChosenTopicIsSavedByItsIndexAndShownAgain) {
    TFSetAccess window(state);
    window.show();
    // Topic choices are put straight into the read grid, since no topics have been published here.
    window.Data().Grid(0).Set_Choices(kMbrTopic, {"plant/a", "plant/b"});
    for (int row : {1, 2}) {
        Set(window, 0, row, kMbrEnable, "N");  // disabled rows pass the checks as they are
        Set(window, 0, row, kMbrSlaveId, "1");
    }
    Set(window, 0, 1, kMbrTopic, "plant/b");
    // Records choice index 1 ("plant/b") for row 1; this index, not the text, is what gets saved.
    window.ComboChange(1, kMbrTopic, 1);
    EXPECT_EQ(window.ComboItem_Topic(1), 1);
    EXPECT_EQ(window.Get_Index_From_Topic("plant/b", window.ComboItem_Topic(1)), 1);
    EXPECT_EQ(window.Get_Topic_From_Index(0), "plant/a");
    window.Btn_OKClick();
    ASSERT_EQ(window.result(), QDialog::Accepted);
    const std::string saved = test::Read_File(File());
    EXPECT_NE(saved.find("Index_Topic=\"1\""), std::string::npos) << saved;
    // Row 2 chose no topic and is saved with index -1.
    EXPECT_NE(saved.find("Index_Topic=\"-1\""), std::string::npos) << saved;

    // Showing again rereads the saved file; index 1 maps back to "plant/b" through the choices
    // still on the grid.
    window.show();
    EXPECT_EQ(Cell(window, 1, kMbrTopic), "plant/b");
    EXPECT_EQ(window.ComboItem_Topic(1), 1);
    EXPECT_EQ(window.ComboItem_Topic(2), -1);
    window.reject();
}

TEST_F(SetAccessWindowTest, EachPageHasItsOwnCopiedRowFlagAndDeleteAsksWithText1288) {
    test::Write_File(File(), kFile);
    TFSetAccess window(state);
    window.show();
    window.View(0).Set_Current_Cell(1, kMbrSlaveId);
    Click(window, "Btn_CopyRow");
    // The copy on the Read page sets only the read flag.
    EXPECT_TRUE(window.Do_Copy_In_Read());
    window.Set_Active_Grid(1);
    window.View(1).Set_Current_Cell(1, kMbwSlaveId);
    Click(window, "Btn_CopyRow");
    EXPECT_TRUE(window.Do_Copy_In_Write());
    // Copying on the Write page clears the read page's flag.
    EXPECT_FALSE(window.Do_Copy_In_Read());

    Dialogs::Set_Next_Answer(Answer::Yes);
    // Delete acts on the active Write grid, row 1.
    Click(window, "Btn_DelRow");
    EXPECT_EQ(Dialogs::Last_Text(), "Are you sure to delete the Row number 1");
    EXPECT_EQ(window.Data().Grid(1).Text(1, kMbwSlaveId), "");
    EXPECT_EQ(window.Data().Grid(0).Text(1, kMbrSlaveId), "1");  // the other page is untouched
    Dialogs::Set_Next_Answer(Answer::Yes);                       // leave without saving the deletion
    // Closing with an unsaved deletion asks first, and the Yes queued above answers it.
    window.reject();
    window.show();
    // The fresh show has cleared the copy flag set before the close.
    EXPECT_FALSE(window.Do_Copy_In_Write());
    window.reject();
}

}  // namespace
}  // namespace cs
