// The windows of the CAN, CANopen, DeviceNet and J1939 tables, offscreen.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "family/can_receive_table.h"
#include "family/j1939_receive_table.h"
#include "family/pdo_table.h"
#include "family/tfdefoffset.h"
#include "family/family_table_window.h"
#include "foundation/qt/file_dialogs.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

using Answer = Dialogs::Answer;

// Set edits a cell through the model with EditRole, the path a user edit takes.
class FrameWindowTest : public test::TableWindowTest {
protected:
    static void Set(TableWindow& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

// Each of the eight windows is built in turn and checked: its title matches, its description label
// and six buttons have text and tooltips, and each grid is found by object name with the given row
// count, a header for every column and a hint for every column after the first. An ASSERT failure
// ends the whole test, not only the current window.
TEST_F(FrameWindowTest, EveryWindowHasItsTitleGridsAndAWordedHeaderAndHintForEachColumn) {
    // Each entry holds a factory, the expected title, the object names of the grid views in order,
    // and the row count all of its grids share.
    struct WindowCase {
        std::function<std::unique_ptr<TableWindow>(SharedState&)> make;
        const char* title;
        std::vector<const char*> grids;
        int rows;
    };
    // The std::type_identity tag lets one generic lambda yield a factory for any window class,
    // since decltype(tag)::type names that class. Each factory builds its window on the fixture's
    // shared state.
    auto make = [](auto tag) {
        return [](SharedState& shared) -> std::unique_ptr<TableWindow> {
            return std::make_unique<typename decltype(tag)::type>(shared);
        };
    };
    const std::vector<WindowCase> windows{
        {make(std::type_identity<TFReceiveCAN>{}), "Receive CAN Frames", {"ACG"}, 512},
        {make(std::type_identity<TFTransmitCAN>{}), "Send CAN Frames", {"ACG"}, 512},
        {make(std::type_identity<TFSet_PDO_Access>{}), "Set PDO Access", {"ACG_Receive_PDO", "ACG_Transmit_PDO"}, 30},
        {make(std::type_identity<TFSet_SDO_Client_Access>{}),
         "Set SDO Client Access",
         {"ACG_SDO_Read", "ACG_SDO_Write"},
         256},
        {make(std::type_identity<TFSet_SDO_Server_Access>{}),
         "Set SDO Server Access",
         {"ACG_SDO_Read", "ACG_SDO_Write"},
         500},
        {make(std::type_identity<TFDNet>{}), "DeviceNet Network", {"ACG"}, 64},
        {make(std::type_identity<TFReceiveJ1939>{}), "Receive J1939 Frames", {"ACG"}, 512},
        {make(std::type_identity<TFTransmitJ1939>{}), "Send J1939 Frames", {"ACG"}, 512},
    };
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(w.title);
        std::unique_ptr<TableWindow> window = w.make(state);
        EXPECT_EQ(window->windowTitle(), w.title);
        EXPECT_FALSE(window->findChild<QLabel*>("L_SW_Desc")->text().trimmed().isEmpty());
        for (const char* button : {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"}) {
            auto* widget = window->findChild<QPushButton*>(button);
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(widget->text().trimmed().isEmpty()) << button;
            EXPECT_FALSE(widget->toolTip().trimmed().isEmpty()) << button;
        }
        // The grid count of the data must equal the number of views named, so a grid without a
        // view fails here.
        ASSERT_EQ(window->Data().grids.size(), w.grids.size());
        for (size_t g = 0; g < w.grids.size(); ++g) {
            GridView* view = window->findChild<GridView*>(w.grids[g]);
            ASSERT_NE(view, nullptr) << w.grids[g];
            EXPECT_EQ(view->model()->rowCount(), w.rows);
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                EXPECT_FALSE(view->model()->headerData(col, Qt::Horizontal).toString().trimmed().isEmpty()) << col;
                // Column col reads hint index col - 1, because column 0 has no hint.
                // find_first_not_of(' ') gives npos for an empty or all-blank hint, so both fail.
                if (col > 0) {
                    EXPECT_NE(window->Hint_List(g).at(static_cast<size_t>(col - 1)).find_first_not_of(' '),
                              std::string::npos)
                        << col;
                }
            }
        }
        // Tab texts are checked only when the window has a tab widget.
        if (auto* pages = window->findChild<QTabWidget*>("PageControl1")) {
            for (int page = 0; page < pages->count(); ++page) EXPECT_FALSE(pages->tabText(page).trimmed().isEmpty());
        }
    }
}

// Byte1 at 1437, the top of the allowed range, passes with no dialog, and every unset byte is
// written as an empty attribute.
TEST_F(FrameWindowTest, ReceiveCanShowsEditsAndSaves) {
    TFReceiveCAN window(state);
    window.show();
    // Row 1's Enable already reads Y before any edit.
    EXPECT_EQ(Cell(window, 1, kRecCanEnable), "Y");
    Set(window, 0, 1, kRecCanCobId, "0x181");
    Set(window, 0, 1, kRecCanType, "2.0A (11 bits)");
    Set(window, 0, 1, kRecCanDim, "1");
    Set(window, 0, 1, kRecCanTimeOut, "0");
    Set(window, 0, 1, kRecCanByte1, "1437");
    Set(window, 0, 1, kRecCanMnemonic, "speed");
    Click(window, "Btn_OK");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());
    EXPECT_EQ(test::Read_File(state.Files.In("CAN_Rec_Frames.xml")),
              "<Receive_Frames><row Enable=\"Y\" COBID=\"0x181\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" TimeOut=\"0\" "
              "Byte1=\"1437\" Byte2=\"\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" "
              "Mnemonic=\"speed\"/></Receive_Frames><!--SW_VERSION = 1.000-->");
}

// kRecCanByte1 + 4 is Byte5. 1438, one past the range, is refused with a message that names the
// column. The bad text stays in the cell to be corrected, and the existing file keeps its content.
TEST_F(FrameWindowTest, ARefusedRowKeepsTheWindowOpenAndTheFileUntouched) {
    test::Write_File(state.Files.In("CAN_Rec_Frames.xml"), "<Receive_Frames/>");
    TFReceiveCAN window(state);
    window.show();
    Set(window, 0, 1, kRecCanCobId, "100");
    Set(window, 0, 1, kRecCanType, "2.0A (11 bits)");
    Set(window, 0, 1, kRecCanDim, "8");
    Set(window, 0, 1, kRecCanTimeOut, "10");
    Set(window, 0, 1, kRecCanByte1 + 4, "1438");
    window.Btn_OKClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 1!! Byte5 must be between 0 and 1437 or None");
    EXPECT_EQ(Cell(window, 1, kRecCanByte1 + 4), "1438");
    EXPECT_EQ(test::Read_File(state.Files.In("CAN_Rec_Frames.xml")), "<Receive_Frames/>");
    window.reject();
}

// Transmit PDO is the active page and Address_B1 is hidden there. Deleting row 1 shifts only the
// shown columns: row 2's COB-ID moves up and row 2's COB-ID is left empty, while the hidden column
// keeps row 1's value "1".
TEST_F(FrameWindowTest, PdoDeleteAsksAndShiftsTheShownColumnsOfTheActivePage) {
    test::Write_File(state.Files.In("PDO_CANopen.xml"),
                     "<PDO_CANopen><Transmit_PDO><row COB-ID=\"0x201\" Dimension=\"1\" Address_B1=\"1\"/>"
                     "<row COB-ID=\"0x202\" Dimension=\"1\" Address_B1=\"2\"/></Transmit_PDO></PDO_CANopen>");
    TFSet_PDO_Access window(state);
    window.show();
    window.Set_Active_Grid(kTransmitPdo);
    window.Set_Column_Hidden(kTransmitPdo, kPdoAddressB1, true);
    window.View(kTransmitPdo).Set_Current_Cell(1, kPdoCobId);
    // The answer is queued before the click because the delete asks first; Last_Text then holds
    // that question.
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.Btn_DelRowClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Are you sure to delete the Row number 1");
    const GridData& grid = window.Data().Grid(kTransmitPdo);
    EXPECT_EQ(grid.Text(1, kPdoCobId), "0x202");
    EXPECT_EQ(grid.Text(1, kPdoAddressB1), "1");  // hidden: stays
    EXPECT_EQ(grid.Text(2, kPdoCobId), "");
    window.reject();
}

// Row 2's PGN of a single blank is kept as read, not trimmed. The OK check then refuses it as out
// of range, naming row 2.
TEST_F(FrameWindowTest, J1939KeyOfBlanksIsShownAndChecked) {
    test::Write_File(state.Files.In("J1939_Rec_Frames.xml"),
                     "<Receive_J1939><row DP=\"0\" PGN=\"0xFEF1\" SA=\"1\" TP=\"N\" TP_Start=\"0\" TP_NByte=\"8\"/>"
                     "<row DP=\"1\" PGN=\" \"/></Receive_J1939>");
    TFReceiveJ1939 window(state);
    window.show();
    EXPECT_EQ(Cell(window, 2, kRecJ1939Pgn), " ");
    window.Btn_OKClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs::Last_Text(), "Error in row 2!! PGN must be between 0 and 0xFFFF");
    window.reject();
}

// ---------------------------------------------------------------------------------------------- offsets

class DefOffsetWindowTest : public test::TableWindowTest {
protected:
    // Two slaves: ID 3, with two input bytes, one output byte and a mnemonic, and ID 5, with no
    // input bytes and two output bytes.
    void Write_Network() const {
        test::Write_File(state.Files.In("DNETM_Net.xml"),
                         "<DNET_Net><row ID=\"3\" NB_IN=\"2\" NB_OUT=\"1\" Mnemonic=\"drive\"/>"
                         "<row ID=\"5\" NB_IN=\"0\" NB_OUT=\"2\" Mnemonic=\"\"/></DNET_Net>");
    }
    static void Set(TFDefOffset& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
};

// The combo lists each slave and adds its mnemonic when one is set. The byte grids show only the
// current slave, sized from the network file, and edits stay on a slave after switching away from
// it. OK saves every slave in network order with all its rows: unset rows as empty attributes, and
// a slave with no input bytes as an empty ByteIN.
TEST_F(DefOffsetWindowTest, ShowsOneSlaveAtATimeAndSavesThemAll) {
    Write_Network();
    test::Write_File(state.Files.In("DNETM_DefOff.xml"),
                     "<Define_Offset><Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"4\" Mnemonic=\"lo\"/></ByteIN>"
                     "</Nodo_DNET></Define_Offset>");
    TFDefOffset window(state);
    EXPECT_EQ(window.windowTitle(), "Define Offset");
    window.show();
    auto* nodes = window.findChild<QComboBox*>("CB_Node");
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->count(), 2);
    EXPECT_EQ(nodes->itemText(0), "Slave ID 3 - drive");
    EXPECT_EQ(nodes->itemText(1), "Slave ID 5");
    EXPECT_FALSE(window.findChild<QLabel*>("L_No_Slave")->isVisible());
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    EXPECT_EQ(pages->tabText(0), "Byte IN");
    EXPECT_EQ(pages->tabText(1), "Byte OUT");
    EXPECT_EQ(window.Model(kDefOffsetByteIn).rowCount(), 2);
    EXPECT_EQ(window.Model(kDefOffsetByteIn).Grid().Text(1, kDefOffsetOffset), "4");

    // This edit is made on slave 3 before the switch, to show that it survives the switch and is
    // saved.
    Set(window, kDefOffsetByteOut, 1, kDefOffsetOffset, "0");
    nodes->setCurrentIndex(1);
    EXPECT_EQ(window.Current_Node(), 1);
    EXPECT_EQ(window.Model(kDefOffsetByteIn).rowCount(), 0);
    EXPECT_EQ(window.Model(kDefOffsetByteOut).rowCount(), 2);
    Set(window, kDefOffsetByteOut, 2, kDefOffsetOffset, "1");
    Set(window, kDefOffsetByteOut, 2, kDefOffsetMnemonic, "valve");
    Click(window, "Btn_OK");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(test::Read_File(state.Files.In("DNETM_DefOff.xml")),
              "<Define_Offset>"
              "<Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"4\" Mnemonic=\"lo\"/><row Offset=\"\" Mnemonic=\"\"/></ByteIN>"
              "<ByteOUT><row Offset=\"0\" Mnemonic=\"\"/></ByteOUT></Nodo_DNET>"
              "<Nodo_DNET ID=\"5\"><ByteIN/><ByteOUT><row Offset=\"\" Mnemonic=\"\"/>"
              "<row Offset=\"1\" Mnemonic=\"valve\"/></ByteOUT></Nodo_DNET>"
              "</Define_Offset><!--SW_VERSION = 1.000-->");
}

// Escape with nothing changed closes at once. After an edit on slave 3, even while slave 5 is
// shown, Cancel asks; No keeps the window open, and Yes on close leaves without writing the file.
TEST_F(DefOffsetWindowTest, LeavingAfterAnEditOnAnySlaveAsks) {
    Write_Network();
    TFDefOffset window(state);
    window.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window.View(kDefOffsetByteIn), &escape);
    EXPECT_FALSE(window.isVisible()) << "nothing changed: no question";
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());

    window.show();
    Set(window, kDefOffsetByteOut, 1, kDefOffsetOffset, "7");
    window.findChild<QComboBox*>("CB_Node")->setCurrentIndex(1);  // the edit lies on the slave not shown
    Dialogs::Set_Next_Answer(Answer::No);
    Click(window, "Btn_Cancel");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs::Last_Text(), "Do you want to exit without saving changes?");
    Dialogs::Set_Next_Answer(Answer::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("DNETM_DefOff.xml")));
}

// Output offset 9 is set for slave 3's byte 1 and for slave 5's byte 2. The check compares across
// slaves, names both, writes nothing and keeps the edits.
TEST_F(DefOffsetWindowTest, AnOutputByteGivenTwiceIsRefusedAndTheWindowStaysOpen) {
    Write_Network();
    TFDefOffset window(state);
    window.show();
    Set(window, kDefOffsetByteOut, 1, kDefOffsetOffset, "9");
    window.findChild<QComboBox*>("CB_Node")->setCurrentIndex(1);
    Set(window, kDefOffsetByteOut, 2, kDefOffsetOffset, "9");
    window.Btn_OKClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs::Last_Text(),
              "Error!! The Output Offset 9 of the Data Array is given to the Slave ID 3 Byte 1 and to the Slave ID 5 "
              "Byte 2");
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("DNETM_DefOff.xml")));
    // Offsets() is indexed from zero, so [1].byteOut[1] is slave 5's second output byte.
    EXPECT_EQ(window.Offsets()[1].byteOut[1].offset, "9");  // the edits stay
}

// Without a network file there are no slaves: L_No_Slave shows, the combo and grids are empty, and
// OK still writes an empty Define_Offset.
TEST_F(DefOffsetWindowTest, WithoutANetworkTheWindowSaysSoAndSavesAnEmptyFile) {
    TFDefOffset window(state);
    window.show();
    EXPECT_TRUE(window.findChild<QLabel*>("L_No_Slave")->isVisible());
    EXPECT_EQ(window.findChild<QComboBox*>("CB_Node")->count(), 0);
    EXPECT_EQ(window.Model(kDefOffsetByteIn).rowCount(), 0);
    window.Btn_OKClick();
    EXPECT_EQ(test::Read_File(state.Files.In("DNETM_DefOff.xml")), "<Define_Offset/><!--SW_VERSION = 1.000-->");
}

// An offset file cut off mid-element is reported by file name. The slaves still come from the
// network file, each byte at the default DNetByte value.
TEST_F(DefOffsetWindowTest, AnIllFormedOffsetFileIsReportedAndTheSlavesShowEmpty) {
    Write_Network();
    test::Write_File(state.Files.In("DNETM_DefOff.xml"), "<Define_Offset><Nodo_DNET>");
    TFDefOffset window(state);
    window.show();
    EXPECT_TRUE(Dialogs::Last_Text().contains("DNETM_DefOff.xml"));
    EXPECT_EQ(window.findChild<QComboBox*>("CB_Node")->count(), 2);
    EXPECT_EQ(window.Model(kDefOffsetByteIn).rowCount(), 2);
    EXPECT_EQ(window.Offsets()[0].byteIn[0], DNetByte{});
}

// When the network file cannot be read, OK refuses and names that file, and the offset file keeps
// its content, so a save cannot replace it with an empty list. Clear makes the second check see a
// new message.
TEST_F(DefOffsetWindowTest, AnUnreadableNetworkKeepsTheOffsetFile) {
    test::Write_File(state.Files.In("DNETM_Net.xml"), "<DNET_Net><row");
    const std::string offsets = "<Define_Offset><Nodo_DNET ID=\"3\"/></Define_Offset>";
    test::Write_File(state.Files.In("DNETM_DefOff.xml"), offsets);
    TFDefOffset window(state);
    window.show();
    EXPECT_TRUE(Dialogs::Last_Text().contains("DNETM_Net.xml"));
    Dialogs::Clear();
    window.Btn_OKClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Dialogs::Last_Text().contains("DNETM_Net.xml"));
    EXPECT_EQ(test::Read_File(state.Files.In("DNETM_DefOff.xml")), offsets);
}

// --------------------------------------------------------------------------------- offsets as CSV

QString Chosen(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// Both buttons sit on the P_Title band within the window's width. Each grid view carries an action
// with the button's object name and text, so the menu and the button offer the same command.
TEST_F(DefOffsetWindowTest, ExportAndImportSitInTheTitleBandAndInBothGridsMenus) {
    Write_Network();
    TFDefOffset window(state);
    for (const char* name : {"Btn_Export", "Btn_Import"}) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->parentWidget()->objectName(), "P_Title");
        EXPECT_LE(button->geometry().right(), window.width());
        for (size_t grid : {kDefOffsetByteIn, kDefOffsetByteOut}) {
            const QList<QAction*> actions = window.View(grid).actions();
            const auto entry = std::find_if(actions.begin(), actions.end(),
                                            [&](QAction* action) { return action->objectName() == name; });
            ASSERT_NE(entry, actions.end()) << name;
            EXPECT_EQ((*entry)->text(), button->text());
        }
    }
    EXPECT_EQ(window.findChild<QPushButton*>("Btn_Export")->text(), "Export…");
    EXPECT_EQ(window.findChild<QPushButton*>("Btn_Import")->text(), "Import…");
}

// Slave 9, the second in the combo, has eight output bytes. The values exercise CSV quoting:
// commas, semicolons, quotes, CR LF and LF inside a cell, a leading zero, blanks at the edges,
// non-ASCII text, and empty rows both in the middle and at the end. They must come back cell for
// cell in a second window, and nothing is saved before OK.
TEST_F(DefOffsetWindowTest, OneSlavesBytesGoOutAndComeBackCellForCellSavedOnlyByOk) {
    test::Write_File(state.Files.In("DNETM_Net.xml"),
                     "<DNET_Net><row ID=\"3\" NB_IN=\"1\" NB_OUT=\"1\"/><row ID=\"9\" NB_IN=\"2\" NB_OUT=\"8\"/>"
                     "</DNET_Net>");
    const std::vector<std::pair<const char*, const char*>> bytes = {
        {"0", "a, b; c"},
        {"1", "say \"hi\""},
        {"", ""},  // a byte left out in the middle
        {"2", "two\r\nlines"},
        {"3", "one\nline"},
        {"07", "  blanks  "},
        {"", "südlich °C"},
        {"", ""},
    };
    TFDefOffset source(state);
    source.show();
    source.findChild<QComboBox*>("CB_Node")->setCurrentIndex(1);
    source.Set_Active_Grid(kDefOffsetByteOut);
    for (size_t i = 0; i < bytes.size(); ++i) {
        Set(source, kDefOffsetByteOut, static_cast<int>(i) + 1, kDefOffsetOffset, bytes[i].first);
        Set(source, kDefOffsetByteOut, static_cast<int>(i) + 1, kDefOffsetMnemonic, bytes[i].second);
    }
    Dialogs::Set_Next_File(Chosen(dir / "out.csv"));
    Click(source, "Btn_Export");
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty()) << Dialogs::Last_Text().toStdString();
    const std::string csv = test::Read_File(dir / "out.csv");
    // The twenty bytes are the three-byte UTF-8 byte order mark, the fifteen characters of the
    // header, and CR LF.
    EXPECT_EQ(csv.substr(0, 20),
              "\xEF\xBB\xBF"
              "Offset,Mnemonic\r\n");

    TFDefOffset target(state);
    target.show();
    target.findChild<QComboBox*>("CB_Node")->setCurrentIndex(1);
    target.Set_Active_Grid(kDefOffsetByteOut);
    Dialogs::Set_Next_File(Chosen(dir / "out.csv"));
    // Import asks before replacing, and the question gives the number of rows read from the file,
    // here 8.
    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(target, "Btn_Import");
    EXPECT_EQ(Dialogs::Last_Text(), "Replace the rows of the table with the rows of the file? Rows in the file: 8");
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(target.Model(kDefOffsetByteOut).Grid().Text(row, kDefOffsetOffset), bytes[i].first) << row;
        EXPECT_EQ(target.Model(kDefOffsetByteOut).Grid().Text(row, kDefOffsetMnemonic), bytes[i].second) << row;
    }
    // Beyond the shown grid, the whole offset set of both windows must match.
    EXPECT_EQ(target.Offsets(), source.Offsets());
    EXPECT_FALSE(std::filesystem::exists(state.Files.In("DNETM_DefOff.xml"))) << "nothing saved before OK";
    // This answer is queued in case leaving the edited source window asks, as Cancel did above.
    Dialogs::Set_Next_Answer(Answer::Yes);
    source.reject();
}

TEST_F(DefOffsetWindowTest, ImportAsksFirstAndRefusesMoreLinesThanTheSlaveHasBytes) {
    Write_Network();  // slave 3: two input bytes
    TFDefOffset window(state);
    window.show();
    Set(window, kDefOffsetByteIn, 1, kDefOffsetMnemonic, "kept");
    test::Write_File(dir / "in.csv", "Mnemonic;Offset\r\nspeed;4\r\n;\r\nextra;6\r\n");
    Dialogs::Set_Next_File(Chosen(dir / "in.csv"));
    Click(window, "Btn_Import");
    EXPECT_EQ(Dialogs::Last_Text(), "Line 4: the table holds no more than 2 rows");
    EXPECT_EQ(window.Model(kDefOffsetByteIn).Grid().Text(1, kDefOffsetMnemonic), "kept");

    test::Write_File(dir / "in.csv", "Mnemonic;Offset\r\nspeed;4\r\n;\r\n;\r\n");  // empty lines past the end
    Dialogs::Set_Next_File(Chosen(dir / "in.csv"));
    Dialogs::Set_Next_Answer(Answer::No);
    Click(window, "Btn_Import");
    EXPECT_TRUE(Dialogs::Last_Text().startsWith("Replace the rows of the table"));
    EXPECT_EQ(window.Model(kDefOffsetByteIn).Grid().Text(1, kDefOffsetMnemonic), "kept") << "No keeps the grid";

    Dialogs::Set_Next_File(Chosen(dir / "in.csv"));
    Dialogs::Set_Next_Answer(Answer::Yes);
    Click(window, "Btn_Import");
    EXPECT_EQ(window.Model(kDefOffsetByteIn).Grid().Text(1, kDefOffsetOffset), "4");
    EXPECT_EQ(window.Model(kDefOffsetByteIn).Grid().Text(1, kDefOffsetMnemonic), "speed");
    Click(window, "Btn_OK");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The saved file is read back onto an empty set built from the network file. Row 1 must hold
    // the imported byte, and row 2 must be empty after the replace.
    DefOffsetTable saved = Empty_Def_Offset(Read_DNet_Slaves(state.Files.In("DNETM_Net.xml")));
    Read_Def_Offset(saved, state.Files.In("DNETM_DefOff.xml"));
    EXPECT_EQ(saved[0].byteIn[0], (DNetByte{"4", "speed"}));
    EXPECT_EQ(saved[0].byteIn[1], DNetByte{});
}

}  // namespace
}  // namespace cs
