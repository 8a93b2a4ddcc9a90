// The KNX, MQTT, NMEA 2000 and SNMP windows side by side: how each is made, and the NMEA and SNMP windows
// at work.
#include <QLabel>
#include <functional>
#include <memory>

#include "family/nmea_receive_table.h"
#include "family/snmp_trap_table.h"
#include "family/family_table_window.h"
#include "family/tfmqtt_set_topic.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

// Adds nothing to the shared fixture, which supplies state and the dialog log.
class ProtocolWindowsTest : public test::TableWindowTest {};

// One row of expectations per window; the test loops over them so every window is checked the same
// way.
struct WindowCase {
    std::function<std::unique_ptr<TableWindow>(SharedState&)> make;
    const char* name;
    const char* caption;
    const char* description;
    // Expected tooltip of the OK button.
    const char* okHint;
    // Object name of the grid at index 0.
    const char* firstGrid;
    // Expected row count of that first grid.
    int rows;
    // Header text expected at keyColumn.
    const char* keyHeader;
    // Column numbers start at 1, so its hint is Hint_List entry keyColumn - 1.
    int keyColumn;
};

// Turns each window's constructor into a factory with one signature, so different window types fit
// one array.
template <class Window>
std::unique_ptr<TableWindow> Make(SharedState& state) {
    return std::make_unique<Window>(state);
}

TEST_F(ProtocolWindowsTest, EachWindowIsMadeWithItsTextsAndGrids) {
    const WindowCase cases[] = {
        {Make<TFKNXAccess>, "TFKNXAccess", "Set KNX Access", "Set the KNX Access Rules",
         "Confirm and save the KNX Access List", "ACG_KNX_in_Write", 1024, "Source Address", 2},
        {Make<TFMQTT_Set_Topic>, "TFMQTT_Set_Topic", "MQTT Set Topic", "Set the Topics for MQTT Publish and Subscribe",
         "Confirm and save the MQTT Topic List", "ACG_MQTT_Publish", 1024, "Topic", 1},
        {Make<TFReceiveNMEA>, "TFReceiveNMEA", "Receive NMEA 2000 Frames",
         "Set the NMEA 2000 Frames Received by the Converter", "Confirm and save the NMEA 2000 Receive List", "ACG", 62,
         "PGN", 1},
        {Make<TFTransmitNMEA>, "TFTransmitNMEA", "Transmit NMEA 2000 Frames",
         "Set the NMEA 2000 Frames Sent by the Converter", "Confirm and save the NMEA 2000 Transmit List", "ACG", 62,
         "Priority", 1},
        {Make<TFSNMPManagerAccess>, "TFSNMPManagerAccess", "SNMP Manager", "Set the SNMP Manager Access Rules",
         "Confirm and save the SNMP Manager Access List", "ACG", 512, "IP Address", 2},
        {Make<TFSNMP_Trap_Access>, "TFSNMP_Trap_Access", "Set SNMP Access", "Set the SNMP Agent Access Rules and Traps",
         "Confirm and save the SNMP Agent Access List", "ACG_SNMP_Trap_Read", 256, "Community Name", 2},
    };
    for (const WindowCase& c : cases) {
        // Tags any failure inside the loop with the window's name.
        SCOPED_TRACE(c.name);
        std::unique_ptr<TableWindow> window = c.make(state);
        EXPECT_EQ(window->objectName(), c.name);
        EXPECT_EQ(window->windowTitle(), c.caption);
        // Every window shows the same code label.
        EXPECT_EQ(window->findChild<QLabel*>("L_SW_Code")->text(), "CS40518");
        EXPECT_EQ(window->findChild<QLabel*>("L_SW_Desc")->text(), c.description);
        EXPECT_EQ(window->findChild<QPushButton*>("Btn_OK")->toolTip(), c.okHint);
        EXPECT_EQ(window->findChild<QPushButton*>("Btn_PasteRow")->text(), "Paste Row");
        EXPECT_EQ(window->View(0).objectName(), c.firstGrid);
        EXPECT_EQ(window->Model(0).rowCount(), c.rows);
        EXPECT_EQ(window->Model(0).headerData(c.keyColumn, Qt::Horizontal, Qt::DisplayRole).toString(), c.keyHeader);
        // The hint list is offset by one from the columns. For example, column 2's tooltip must
        // equal Hint_List(0) entry 1.
        EXPECT_EQ(window->Model(0).headerData(c.keyColumn, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
                  window->Hint_List(0).at(static_cast<size_t>(c.keyColumn - 1)));
        // Rules out the equality above passing only because both sides are empty.
        EXPECT_FALSE(window->Hint_List(0).at(static_cast<size_t>(c.keyColumn - 1)).empty());
    }
}

TEST_F(ProtocolWindowsTest, NmeaReceiveSavesAKeyOfBlanksAndRefusesItsPgn) {
    TFReceiveNMEA window(state);
    window.show();
    // Same EditRole edit as the other fixtures, on the window's only grid.
    auto set = [&window](int row, int col, const char* text) {
        window.Model().setData(window.Model().Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    };
    set(1, kRecNmeaPgn, "0x1F10D");
    set(1, kRecNmeaSourceAddress, "5");
    set(2, kRecNmeaPgn, " ");
    set(2, kRecNmeaSourceAddress, "5");
    window.Btn_OKClick();
    // Row 2's PGN is a single blank, and OK refuses it with a row-2 message and keeps the window
    // open.
    EXPECT_EQ(Dialogs::Last_Text(), "Error in row 2!! PGN must be between 0 and 0x1FFFF");
    EXPECT_TRUE(window.isVisible());

    set(2, kRecNmeaPgn, "127250");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const std::string saved = test::Read_File(state.Files.In("NMEA_Rec_Frames.xml"));
    // rfind from position 0 tests that the file starts with this text. Row 1 keeps its PGN as
    // typed, "0x1F10D", with an empty TP. On failure the whole file is printed.
    EXPECT_EQ(saved.rfind("<Receive_NMEA_2000><row PGN=\"0x1F10D\" SA=\"5\" TP=\"\"", 0), 0u) << saved;
}

TEST_F(ProtocolWindowsTest, SnmpTrapRefusesRepeatedDescriptionsAcrossItsPages) {
    test::Write_File(state.Files.In("SNMP_Trap.xml"),
                     "<SNMP_Trap><SNMP_Trap_Read>"
                     "<row Enable=\"Y\" Community_Name=\"public\" Type=\"Integer\" Time=\"10\" Position=\"0\" "
                     "Bit=\"0\" "
                     "NumBits=\"8\" Description=\"level\" IP_Address=\"10.0.0.9\" Conversion=\"None\"/>"
                     "</SNMP_Trap_Read><SNMP_Trap_Write>"
                     "<row Enable=\"Y\" Community_Name=\"private\" Type=\"Integer\" Position=\"1\" Bit=\"0\" "
                     "NumBits=\"8\" Description=\"level\" Conversion=\"None\"/>"
                     "</SNMP_Trap_Write></SNMP_Trap>");
    TFSNMP_Trap_Access window(state);
    window.show();
    // Confirms the Write page loaded its row, so the clash found on OK really spans the two pages.
    EXPECT_EQ(window.Data().Grid(kTrapWrite).Text(1, kTrWriteDescription), "level");
    window.Btn_OKClick();
    // Both pages use the Description "level", and OK refuses it at row 1.
    EXPECT_EQ(Dialogs::Last_Text(),
              "Error row 1!! All Descriptions must be different, this one is already used: level");
    EXPECT_TRUE(window.isVisible());
    window.reject();
}

}  // namespace
}  // namespace cs
