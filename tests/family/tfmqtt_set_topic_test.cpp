/*
 * Tests the MQTT topic window, with its Publish and Subscribe pages and one grid each. A template
 * cell is edited through a Set Topic dialog opened by a double click. Answer_Dialog queues the
 * dialog's answer before the click, so it runs while the dialog is open. OK checks both grids
 * before it saves both sections to one file, and Set_Lang reaches the dialog as well.
 */
#include "family/tfmqtt_set_topic.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>

#include "family/mqtt_set_topic_table.h"
#include "family/tftopictemplate.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

class MqttWindowTest : public test::TableWindowTest {
protected:
    std::filesystem::path File() const { return state.Files.In("MQTT_Set_Topic.xml"); }
    // The grid index picks the page: kMqttPublish or kMqttSubscribe.
    static void Set(TableWindow& window, size_t grid, int row, int col, const char* text) {
        window.Model(grid).setData(window.Model(grid).Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
    static std::string Text(TableWindow& window, size_t grid, int row, int col) {
        // Reads the window's stored text, not the model's display value, so the checks see what
        // would be saved.
        return window.Data().Grid(grid).Text(row, col);
    }
    // Answers the dialog the next double click opens: types after the text, then OK or Cancel.
    static void Answer_Dialog(TFMQTT_Set_Topic& window, const QString& typed, bool ok) {
        // A zero-delay timer fires only when an event loop runs, which here is after the double
        // click has opened the dialog. The first assertion checks that. The window is captured by
        // reference; the text and flag are copied because the lambda outlives this call.
        QTimer::singleShot(0, &window, [&window, typed, ok] {
            TFTopicTemplate& dialog = window.Topic_Template();
            ASSERT_TRUE(dialog.isVisible());
            auto* edit = dialog.findChild<QLineEdit*>("E_Template");
            // Moves the cursor to the end without selecting, so the typed text is appended rather
            // than replacing the cell's text.
            edit->end(false);
            edit->insert(typed);
            auto* keywords = dialog.findChild<QListWidget*>("LB_Keywords");
            // Double-clicking keyword item 0 inserts it at the cursor, and the tests expect
            // "%VALUE%" there. For example, "v=" plus "" plus "%VALUE%" gives "v=%VALUE%".
            dialog.LB_KeywordsDblClick(keywords->item(0));
            // Btn_OKClick returns nothing, so this accepts the dialog and ends the lambda in one
            // step.
            if (ok) return dialog.Btn_OKClick();
            dialog.reject();  // the typed text is lost only after the discard question: No keeps the dialog
            EXPECT_EQ(Dialogs::Last_Text(), "Do you want to exit without saving changes?");
            ASSERT_TRUE(dialog.isVisible());
            Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
            dialog.reject();
        });
    }
};

TEST_F(MqttWindowTest, TwoPagesAndTheirGrids) {
    TFMQTT_Set_Topic window(state);
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Publish");
    EXPECT_EQ(pages->tabText(1), "Subscribe");
    EXPECT_NE(window.findChild<QWidget*>("TS_MQTT_Subscribe"), nullptr);
    EXPECT_EQ(window.View(1).objectName(), "ACG_MQTT_Subscribe");
    // Column 11 is hidden; the template column next to it must stay visible.
    EXPECT_TRUE(window.View(0).isColumnHidden(11));  // a column the file does not hold
    EXPECT_FALSE(window.View(0).isColumnHidden(kPubTemplate));
}

TEST_F(MqttWindowTest, DoubleClickOnATemplateCellEditsItInTheSetTopicDialog) {
    TFMQTT_Set_Topic window(state);
    window.show();
    // "v=" is typed into the cell first, so the dialog starts from the cell's text and appends to
    // it.
    Set(window, kMqttPublish, 1, kPubTemplate, "v=");
    Answer_Dialog(window, "", true);
    window.DblClickCell(1, kPubTemplate);
    EXPECT_EQ(Text(window, kMqttPublish, 1, kPubTemplate), "v=%VALUE%");
    EXPECT_EQ(window.Topic_Template().windowTitle(), "Set Topic");
    EXPECT_EQ(window.Topic_Template().findChild<QLabel*>("L_Keywords")->text(), "List of keywords");

    Answer_Dialog(window, "dropped", false);  // Cancel leaves the cell alone
    window.DblClickCell(1, kPubTemplate);
    EXPECT_EQ(Text(window, kMqttPublish, 1, kPubTemplate), "v=%VALUE%");

    // DblClickCell acts on the active grid, so the subscribe page is made active before its
    // template is edited.
    window.Set_Active_Grid(kMqttSubscribe);
    Answer_Dialog(window, "x ", true);
    window.DblClickCell(2, kSubTemplate);
    // Row 2's template was empty, so "x " plus the inserted keyword gives "x %VALUE%".
    EXPECT_EQ(Text(window, kMqttSubscribe, 2, kSubTemplate), "x %VALUE%");
    window.reject();
}

TEST_F(MqttWindowTest, AMouseDoubleClickOpensTheDialogAndNoCellEditor) {
    TFMQTT_Set_Topic window(state);
    window.show();
    GridView& view = window.View(kMqttPublish);
    const QModelIndex index = window.Model(kMqttPublish).Cell_Index(1, kPubTemplate);
    const QPoint cell = view.visualRect(index).center();
    Answer_Dialog(window, "t:", true);
    // As the system delivers a double click: press, release, double click, release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // Release events carry no pressed buttons; the other events carry the left button.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, cell, view.viewport()->mapToGlobal(cell), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // Runs anything the event sequence queued before the checks are made.
    QApplication::processEvents();
    EXPECT_EQ(Text(window, kMqttPublish, 1, kPubTemplate), "t:%VALUE%");
    EXPECT_EQ(view.indexWidget(index), nullptr);  // the grid's own editor was closed again
    window.reject();
}

TEST_F(MqttWindowTest, OkChecksBothGridsAndSavesBothSections) {
    TFMQTT_Set_Topic window(state);
    window.show();
    // Row 1 of Publish gets every field the check needs; the other columns stay blank and are
    // saved as empty attributes.
    for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{{kPubTopic, "plant/temp"},
                                                                            {kPubQoS, "1"},
                                                                            {kPubDataType, "Integer"},
                                                                            {kPubDimension, "2"},
                                                                            {kPubPosition, "0"},
                                                                            {kPubIPAddress, "10.0.0.1"}})
        Set(window, kMqttPublish, 1, col, text);
    // Port 70000 is above 65535, so the first OK is refused on the Subscribe page even though
    // Publish is valid.
    for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{{kSubTopic, "plant/+/set"},
                                                                            {kSubQoS, "2"},
                                                                            {kSubDataType, "Float"},
                                                                            {kSubDimension, "4"},
                                                                            {kSubPosition, "2"},
                                                                            {kSubIPAddress, "10.0.0.1"},
                                                                            {kSubPort, "70000"},
                                                                            {kSubEthType, "ETH2"}})
        Set(window, kMqttSubscribe, 1, col, text);
    window.Btn_OKClick();
    EXPECT_EQ(Dialogs::Last_Text(), "Error row 1!! [Subscribe] Port must be between 0 and 65535");
    EXPECT_TRUE(window.isVisible());
    // The file was never written in this test, so its absence shows the refused OK saved nothing.
    EXPECT_FALSE(std::filesystem::exists(File()));

    Set(window, kMqttSubscribe, 1, kSubPort, "1883");
    window.Btn_OKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Only row 1 of each of the 1024-row grids is written. Each section keeps its own attributes:
    // OnChange, OnTimer and Time for Publish, Port and EthType for Subscribe.
    EXPECT_EQ(test::Read_File(File()),
              "<MQTT_Set_Topic><MQTT_Publish>"
              "<row Topic=\"plant/temp\" Retained=\"\" QoS=\"1\" DataType=\"Integer\" Dimension=\"2\" Position=\"0\" "
              "IPAddress=\"10.0.0.1\" InputTemplate=\"\" Template=\"\" OnChange=\"\" OnTimer=\"\" Time=\"\" "
              "Mnemonic=\"\"/></MQTT_Publish><MQTT_Subscribe>"
              "<row Topic=\"plant/+/set\" Retained=\"\" QoS=\"2\" DataType=\"Float\" Dimension=\"4\" Position=\"2\" "
              "IPAddress=\"10.0.0.1\" Port=\"1883\" EthType=\"ETH2\" InputTemplate=\"\" Template=\"\" Mnemonic=\"\"/>"
              "</MQTT_Subscribe></MQTT_Set_Topic><!--SW_VERSION = 1.000-->");
}

TEST_F(MqttWindowTest, SetLangReachesTheSetTopicDialogToo) {
    TFMQTT_Set_Topic window(state);
    // The dialog reference is taken before Set_Lang, so the check is on the same dialog object the
    // window holds.
    TFTopicTemplate& dialog = window.Topic_Template();
    state.Text_Table.Set(3600, "Argomento");
    state.Text_Table.Set(3500, "Argomenti MQTT");
    // Set_Lang reads the titles from state.Text_Table, so the entries set just above become the
    // window's and the dialog's titles.
    window.Set_Lang();
    EXPECT_EQ(window.windowTitle(), "Argomenti MQTT");
    EXPECT_EQ(dialog.windowTitle(), "Argomento");
}

}  // namespace
}  // namespace cs
