// The Modbus TCP master, BACnet master and BACnet slave windows, offscreen.
#include <QLabel>
#include <QTabWidget>

#include "family/bacnet_master_table.h"
#include "family/bacnet_slave_table.h"
#include "family/modbus_rules.h"
#include "family/tfbacnetaccess.h"
#include "family/tfbacnetslavesetaccess.h"
#include "family/tfmodbus_tcp_master_set_access.h"
#include "foundation/user_error.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

// The helpers drive a window through its models, so edits and header reads take the same path the
// grid views use.
class AccessWindowsTest : public test::TableWindowTest {
protected:
    // setData with EditRole on the cell index is the path a user edit takes, so the window's own
    // edit handling runs.
    static void Set(TableWindow& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
    static QString Title(TableWindow& window, size_t grid, int col) {
        return window.Model(grid).headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // Returns an empty list when the window has no PageControl1 tab widget.
    static QStringList Tabs(TableWindow& window) {
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QStringList tabs;
        for (int i = 0; pages && i < pages->count(); ++i) tabs << pages->tabText(i);
        return tabs;
    }
};

// Modbus column constants past the endpoint are offset by kModbusEndpointColumns. Hint lists have
// no entry for column 0, hence kMbPort - 1.
TEST_F(AccessWindowsTest, CreationAppliesEachWindowsTexts) {
    TFModbus_TCP_Master_Set_Access tcp(state);
    EXPECT_EQ(tcp.windowTitle(), "Set Modbus TCP Access");
    EXPECT_EQ(tcp.findChild<QLabel*>("L_SW_Desc")->text(), "Set the Modbus TCP Master Access Rules");
    EXPECT_EQ(Tabs(tcp), QStringList({"Modbus TCP Read", "Modbus TCP Write"}));
    EXPECT_EQ(Title(tcp, 0, kMbIpAddress), "IP Address");
    EXPECT_EQ(Title(tcp, 1, kMbwOnCMD + kModbusEndpointColumns), "On CMD");
    EXPECT_EQ(tcp.Hint_List(1).at(kMbPort - 1),
              "Insert the TCP Port of Modbus TCP Slave, between 0 and 65535 (502 as standard)");

    TFBACnetAccess master(state);
    EXPECT_EQ(master.windowTitle(), "Set BACnet Master Access");
    EXPECT_EQ(Tabs(master), QStringList({"BACnet Read", "BACnet Write"}));
    EXPECT_EQ(Title(master, 1, kBwDataType), "Data Type");
    EXPECT_EQ(Title(master, 0, kBrMnemonic), "Mnemonic");
    EXPECT_TRUE(master.View(0).isColumnHidden(kBrGap));
    EXPECT_EQ(master.findChild<QPushButton*>("Btn_Cancel")->toolTip(),
              "Exit without save the BACnet Master Access List");

    TFBACnetSlaveSetAccess slave(state);
    EXPECT_EQ(slave.windowTitle(), "Set BACnet Access");
    EXPECT_EQ(Title(slave, 0, kBsEngUnit), "Eng. Unit");
    // Before any parameter file is read, the slave write grid shows 2000 rows.
    EXPECT_EQ(slave.Model(1).rowCount(), 2000);
}

// Port 65536, one past the range, is refused: the message names the row and the grid, the window
// stays open and no file is written. With 502 the dialog is accepted, and the file holds only row
// 1, with unset cells written as empty attributes and Index_Topic as -1.
TEST_F(AccessWindowsTest, ModbusTcpShowEditAndSave) {
    TFModbus_TCP_Master_Set_Access window(state);
    window.show();
    // These hold once the window is shown: the read grid's topic column is hidden, and the
    // position choices end at 1437.
    EXPECT_TRUE(window.View(0).isColumnHidden(kMbrTopic + kModbusEndpointColumns));
    EXPECT_EQ(window.Data().Grid(1).Choices(kMbwPosition + kModbusEndpointColumns).back(), "1437");
    constexpr int S = kModbusEndpointColumns;
    const std::vector<std::pair<int, const char*>> row{
        {kMbIpAddress, "192.168.0.20"},   {kMbPort, "502"},        {kMbrSlaveId + S, "1"},
        {kMbrType + S, "Input Register"}, {kMbrAddress + S, "0"},  {kMbrNPoint + S, "2"},
        {kMbrPollTime + S, "100"},        {kMbrMaxError + S, "0"}, {kMbrPosition + S, "10"}};
    for (const auto& [col, text] : row) Set(window, 0, 1, col, text);
    Set(window, 0, 1, kMbPort, "65536");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 1!! [Modbus TCP Read] Port must be between 0 and 65535");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("ModbusTCPM_SetAccess.xml")));

    Set(window, 0, 1, kMbPort, "502");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(test::Read_File(state.Files.In("ModbusTCPM_SetAccess.xml")),
              "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read><row Enable=\"Y\" IP_Address=\"192.168.0.20\" "
              "Port=\"502\" Slave_ID=\"1\" Type=\"Input Register\" Address=\"0\" NPoint=\"2\" PollTime=\"100\" "
              "MaxError=\"0\" Position=\"10\" Bit=\"\" Swap=\"\" SwapWord=\"\" Index_Topic=\"-1\" Mnemonic=\"\"/>"
              "</Modbus_Read><Modbus_Write/></PROFINET_Master_to_Modbus_TCP_Master><!--SW_VERSION = 1.003-->");
}

// A row with an address and a port but no slave ID is checked as a row, not taken for the end of
// the data, so row 2 cannot be dropped without a word.
TEST_F(AccessWindowsTest, ModbusTcpRowsAreKeyedByTheSlaveAddressAndNoneIsDroppedSilently) {
    constexpr int S = kModbusEndpointColumns;
    const std::vector<std::pair<int, const char*>> complete{
        {kMbIpAddress, "192.168.0.21"},   {kMbPort, "502"},        {kMbrSlaveId + S, "2"},
        {kMbrType + S, "Input Register"}, {kMbrAddress + S, "0"},  {kMbrNPoint + S, "1"},
        {kMbrPollTime + S, "100"},        {kMbrMaxError + S, "0"}, {kMbrPosition + S, "20"}};
    TFModbus_TCP_Master_Set_Access window(state);
    window.show();
    // Row 1 has its address and port but no slave ID yet; row 2 is complete.
    Set(window, 0, 1, kMbIpAddress, "192.168.0.20");
    Set(window, 0, 1, kMbPort, "502");
    for (const auto& [col, text] : complete) Set(window, 0, 2, col, text);
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text().left(13), "Error row 1!!") << "row 1 is checked, not taken for the end";
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("ModbusTCPM_SetAccess.xml")));

    // Without an address, row 1 would end the saved rows: refused, so row 2 is not lost.
    Set(window, 0, 1, kMbIpAddress, "");
    Set(window, 0, 1, kMbrSlaveId + S, "1");
    window.Btn_OKClick();
    // Row 1 is called empty even though its port and slave ID are set, so emptiness is judged by
    // the address. This message leads with the grid name.
    EXPECT_EQ(Dialogs::Last_Text(),
              "Modbus TCP Read: Error row 1!! The row is empty but rows below it hold data: fill it or delete it");
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("ModbusTCPM_SetAccess.xml")));

    // Row 1 takes row 2's values but keeps its own address and position, so the two rows differ
    // and both are written.
    for (const auto& [col, text] : complete) Set(window, 0, 1, col, text);
    Set(window, 0, 1, kMbIpAddress, "192.168.0.20");
    Set(window, 0, 1, kMbrPosition + S, "10");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted) << Dialogs::Last_Text().toStdString();
    const std::string saved = test::Read_File(state.Files.In("ModbusTCPM_SetAccess.xml"));
    EXPECT_NE(saved.find("IP_Address=\"192.168.0.20\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("IP_Address=\"192.168.0.21\""), std::string::npos) << saved;
}

TEST_F(AccessWindowsTest, BACnetMasterRefusesAMismatchedDataTypeAndKeepsTheWindowOpen) {
    test::Write_File(state.Files.In("BACnet_Master_Access.xml"),
                     "<BACnet_Master_Access><BACnet_Write><row Enable=\"Y\" IP_Address_Slave_ID=\"3\" "
                     "Object_Type=\"Binary Output\" Data_Type=\"Enumerated\" Instance=\"1\" Property=\"Present Value\" "
                     "Priority=\"8\" NumByte=\"1\" PollTime=\"0\" MaxError=\"0\" Position=\"5\" StartBit=\"2\"/>"
                     "</BACnet_Write></BACnet_Master_Access>");
    TFBACnetAccess window(state);
    window.show();
    // The window reads 1438 here, one more than the last position 1437.
    EXPECT_EQ(window.NByte_OUT, 1438);
    EXPECT_EQ(window.Data().Grid(1).Text(1, kBwOnChange), "N");  // absent flag
    window.Set_Active_Grid(1);
    Set(window, 1, 1, kBwObjectType, "Analog Output");
    window.Btn_OKClick();
    // Changing Binary Output to Analog Output while Data Type stays Enumerated fails the match;
    // the message names the type needed and the window stays open. Setting Real then saves both
    // new values.
    EXPECT_EQ(Dialogs::Last_Text(),
              "Error in Write, row 1!! Data Type does not match the Object Type, it must be Real");
    EXPECT_TRUE(window.isVisible());
    Set(window, 1, 1, kBwDataType, "Real");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_NE(test::Read_File(state.Files.In("BACnet_Master_Access.xml"))
                  .find("Object_Type=\"Analog Output\" Data_Type=\"Real\""),
              std::string::npos);
}

// The row count comes from Par_Gen at each showing: no file gives 2000 rows, a
// BACnet_Desc_Chars_Limit of 1 gives 1000 in both grids, and 0 gives 2000 again with the saved row
// reloaded. For a Binary Value an empty Bit is refused and 3 is accepted.
TEST_F(AccessWindowsTest, BACnetSlaveRowsFollowTheParameterFileAtEachShowing) {
    TFBACnetSlaveSetAccess window(state);
    window.show();
    EXPECT_EQ(window.Model(0).rowCount(), 2000);
    // reject closes the window, so the next show starts a new showing that reads the files again.
    window.reject();

    test::Write_File(state.Files.ParGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
    window.show();
    EXPECT_EQ(window.Model(0).rowCount(), 1000);
    EXPECT_EQ(window.Model(1).rowCount(), 1000);
    Set(window, 0, 1, kBsObjectType, "Binary Value");
    Set(window, 0, 1, kBsEngUnit, "95");
    Set(window, 0, 1, kBsPosition, "0");
    Set(window, 0, 1, kBsLength, "1");
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 1!! [BACnet Read] Bit must be between 0 and 7 for a Binary Object");
    Set(window, 0, 1, kBsBit, "3");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Only the filled row is saved, and read rows carry no Enable attribute.
    EXPECT_EQ(test::Read_File(state.Files.In("BACnet_Slave_SetAccess.xml")),
              "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Binary Value\" Eng_Unit=\"95\" Position=\"0\" "
              "Bit=\"3\" Length=\"1\" Swap=\"\" Mnemonic=\"\"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>"
              "<!--SW_VERSION = 1.001-->");

    test::Write_File(state.Files.ParGen, "<Par_Gen><BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit></Par_Gen>");
    window.show();
    EXPECT_EQ(window.Model(0).rowCount(), 2000);
    EXPECT_EQ(Cell(window, 1, kBsObjectType), "Binary Value");
    window.reject();
}

// A Par_Gen whose closing tag does not match makes FormShow throw UserError. The grid is emptied
// as well, so the row read at the first showing does not remain. FormShow is called directly, so
// the throw reaches the test.
TEST_F(AccessWindowsTest, BACnetSlaveStopsShowingOnAnIllFormedParameterFile) {
    test::Write_File(
        state.Files.In("BACnet_Slave_SetAccess.xml"),
        "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Value\"/></BACnet_in_Read></BACnet_to_Modbus>");
    TFBACnetSlaveSetAccess window(state);
    window.FormShow();
    EXPECT_EQ(Cell(window, 1, kBsObjectType), "Analog Value");
    test::Write_File(state.Files.ParGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</Par_Gen>");
    EXPECT_THROW(window.FormShow(), UserError);
    EXPECT_EQ(window.Data().Grid(0).Text(1, kBsObjectType), "");  // nothing of the earlier showing is left
}

}  // namespace
}  // namespace cs
