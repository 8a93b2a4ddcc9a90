// The variables window's data map, used as a person uses it: the button, the map, a click on a byte,
// the row marks, the next free position and the saved picture.
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

#include "foundation/file_read.h"
#include "tables/data_map_layouts.h"
#include "tables/data_map_window.h"
#include "tables/iec61850_variables.h"
#include "tables/tfiec61850_variables.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

class DataMapWindowTest : public test::TableWindowTest {
protected:
    void Write(const std::string& rows) const {
        test::Write_File(state.Files.IEC61850_Variables, test::Variables_File(rows));
    }
    static void Set(TFIEC61850_Variables& window, int row, int col, const char* text) {
        window.Model().setData(window.Model().Cell_Index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }
    static QString Row_Hint(TFIEC61850_Variables& window, int row) {
        return window.Model().headerData(row - 1, Qt::Vertical, Qt::ToolTipRole).toString();
    }
    static TFData_Map& Open_Map(TFIEC61850_Variables& window) {
        Click(window, "Btn_DataMap");
        TFData_Map* map = window.Data_Map_Window();
        EXPECT_NE(map, nullptr);
        EXPECT_TRUE(map->isVisible());
        return *map;
    }
};

TEST_F(DataMapWindowTest, MapShowsTheOverlapAndAClickSelectsTheRow) {
    Write(test::Variable_Row("Y", "Temp", "Int", "4", "0") +
          test::Variable_Row("Y", "Flow", "Float", "4", "2", "", "Y") +
          test::Variable_Row("N", "Spare", "Int", "2", "2") +
          test::Variable_Row("Y", "Ready", "Digital (Bit)", "1", "10", "3"));
    TFIEC61850_Variables window(state);
    window.show();
    TFData_Map& map = Open_Map(window);
    EXPECT_EQ(map.windowTitle(), "Data Map of the Internal Data Array");
    EXPECT_EQ(map.Findings_Text(), "Overlap: rows 1, 2, bytes 2 to 3\nNot compiled (disabled): row 3 Spare");

    // The overlapping bytes are red, a byte held once is not, a free byte is white.
    const QImage picture = map.View().grab().toImage();
    const auto colour = [&](int64_t byte) { return picture.pixelColor(map.View().Cell(byte).center() + QPoint(0, 6)); };
    EXPECT_GT(colour(2).red(), 150);
    EXPECT_LT(colour(2).green(), 100);
    EXPECT_LT(colour(5).red(), colour(5).blue()) << "read only: blue";
    EXPECT_EQ(colour(20), QColor(Qt::white));

    // The hint over a byte names its variables.
    const QString hint = Byte_Description(map.View().Map(), 2, Data_Map_Texts(state));
    EXPECT_TRUE(hint.contains("Overlap")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("row 1  Temp")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("row 2  Flow")) << hint.toStdString();

    // A click on byte 5 (Flow only) selects row 2 of the grid; on bit 3 of byte 10, row 4.
    QTest::mouseClick(&map.View(), Qt::LeftButton, {}, map.View().Cell(5).center());
    EXPECT_EQ(window.View().Current_Row(), 2);
    EXPECT_TRUE(window.View().selectionModel()->isRowSelected(1, {}));
    QTest::mouseClick(&map.View(), Qt::LeftButton, {}, map.View().Cell(1).center());
    EXPECT_EQ(window.View().Current_Row(), 1);
    const QRect bit3 = DataMapGeometry(map.View().Map()).Bit_Slot(10, 3);
    QTest::mouseClick(&map.View(), Qt::LeftButton, {}, bit3.center());
    EXPECT_EQ(window.View().Current_Row(), 4);

    // The map closes with the window.
    window.reject();
    EXPECT_FALSE(map.isVisible());
}

TEST_F(DataMapWindowTest, GridMarksTheRowsAndTheMapFollowsEdits) {
    Write(test::Variable_Row("Y", "Temp", "Int", "4", "0") + test::Variable_Row("Y", "Flow", "Float", "4", "2") +
          test::Variable_Row("Y", "Last", "Int", "4", "1436"));
    TFIEC61850_Variables window(state);
    window.show();
    EXPECT_EQ(Row_Hint(window, 1), "Overlap with row 2, bytes 2 to 3");
    EXPECT_EQ(Row_Hint(window, 2), "Overlap with row 1, bytes 2 to 3");
    EXPECT_EQ(Row_Hint(window, 3), "Runs past the end of the Internal Data Array, bytes 1438 to 1439");
    EXPECT_TRUE(window.Model().headerData(0, Qt::Vertical, Qt::BackgroundRole).isValid());
    TFData_Map& map = Open_Map(window);

    Set(window, 2, kIecPosition, "4");
    EXPECT_EQ(Row_Hint(window, 1), "");
    EXPECT_FALSE(window.Model().headerData(0, Qt::Vertical, Qt::BackgroundRole).isValid());
    EXPECT_EQ(map.Findings_Text(), "Past the end of the array: row 3, bytes 1438 to 1439");

    Set(window, 3, kIecPosition, "1434");
    EXPECT_EQ(Row_Hint(window, 3), "");
    EXPECT_EQ(map.Findings_Text(), "No overlap and no variable past the end of the array");

    // Rows deleted or inserted in the grid move the map with them.
    Set(window, 3, kIecPosition, "6");
    EXPECT_EQ(Row_Hint(window, 3), "Overlap with row 2, bytes 6 to 7");
    window.View().Set_Current_Cell(1, kIecName);
    Dialogs::Set_Scripted(true);
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);
    Click(window, "Btn_DelRow");
    EXPECT_EQ(Row_Hint(window, 2), "Overlap with row 1, bytes 6 to 7");
    EXPECT_EQ(map.View().Map().variables.size(), 2u);
}

TEST_F(DataMapWindowTest, NextFreePositionFillsThePosition) {
    Dialogs::Set_Scripted(true);
    Write(test::Variable_Row("Y", "Temp", "Int", "4", "0") + test::Variable_Row("Y", "Word", "Int", "2", "") +
          test::Variable_Row("Y", "Flow", "Float", "4", "") + test::Variable_Row("Y", "Run", "Digital (Bit)", "1", "") +
          test::Variable_Row("Y", "Stop", "Digital (Bit)", "1", "") +
          test::Variable_Row("Y", "Alarm", "Digital (Bit)", "1", "", "6") +
          test::Variable_Row("Y", "NoType", "", "2", ""));
    TFIEC61850_Variables window(state);
    window.show();
    QAction* action = window.View().findChild<QAction*>("A_NextFreePosition");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Next free position");
    EXPECT_TRUE(window.View().actions().contains(action)) << "in the grid's context menu";
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    const auto fill = [&](int row) {
        window.View().Set_Current_Cell(row, kIecName);
        action->trigger();
    };
    const auto text = [&](int row, int col) { return QString::fromStdString(window.Data().Grid(0).Text(row, col)); };
    // Rows without a Position would compile at byte 0, but a row does not block its own place.
    fill(2);
    EXPECT_EQ(text(2, kIecPosition), "4");
    fill(3);
    EXPECT_EQ(text(3, kIecPosition), "8") << "aligned to its length";
    fill(4);
    EXPECT_EQ(text(4, kIecPosition), "6");
    EXPECT_EQ(text(4, kIecStartBit), "0");
    fill(5);
    EXPECT_EQ(text(5, kIecPosition), "6");
    EXPECT_EQ(text(5, kIecStartBit), "1");
    // The shortcut, typed in the grid.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.View().setFocus();
    window.View().Set_Current_Cell(6, kIecName);
    QTest::keyClick(window.View().viewport(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(6, kIecPosition), "6");
    EXPECT_EQ(text(6, kIecStartBit), "6") << "a chosen bit is kept";
    EXPECT_TRUE(Dialogs::Shown_Texts().isEmpty());

    fill(7);
    EXPECT_EQ(Dialogs::Last_Text(), "Select the Type and insert a Length between 1 and 4 first");
    fill(1);
    EXPECT_EQ(Dialogs::Last_Text(), "The row has a Position already");
    EXPECT_EQ(text(1, kIecPosition), "0");
}

TEST_F(DataMapWindowTest, NextFreePositionSaysWhenNothingFits) {
    Dialogs::Set_Scripted(true);
    // Bytes 3 and 4 are the only free ones (no window would save Length 1433, but the map takes it as read).
    Write(test::Variable_Row("Y", "Head", "Int", "3", "0") + test::Variable_Row("Y", "New", "Int", "4", "") +
          test::Variable_Row("Y", "Rest", "Int", "1433", "5"));
    TFIEC61850_Variables window(state);
    window.show();
    QAction* action = window.View().findChild<QAction*>("A_NextFreePosition");
    window.View().Set_Current_Cell(2, kIecName);
    action->trigger();
    EXPECT_EQ(Dialogs::Last_Text(), "No free place of this length in the Internal Data Array");
    EXPECT_EQ(window.Data().Grid(0).Text(2, kIecPosition), "");

    Set(window, 2, kIecLength, "2");
    action->trigger();
    EXPECT_EQ(window.Data().Grid(0).Text(2, kIecPosition), "3") << "unaligned when no aligned place is free";
}

TEST_F(DataMapWindowTest, SavesThePictureAsPngAndSvg) {
    Dialogs::Set_Scripted(true);
    Write(test::Variable_Row("Y", "Temp", "Int", "4", "0") + test::Variable_Row("Y", "Flow", "Float", "4", "2"));
    TFIEC61850_Variables window(state);
    window.show();
    TFData_Map& map = Open_Map(window);
    ASSERT_TRUE(map.Save_Picture(QString::fromStdString((dir / "map.png").string())));
    const QImage png(QString::fromStdString((dir / "map.png").string()));
    EXPECT_EQ(png.size(), DataMapGeometry(map.View().Map()).Size());
    EXPECT_EQ(png, Render_Data_Map(map.View().Map(), Data_Map_Texts(state)));

    ASSERT_TRUE(map.Save_Picture(QString::fromStdString((dir / "map.svg").string())));
    const std::string svg = test::Read_File(dir / "map.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">1408<"), std::string::npos) << "the last line's offset is text";

    EXPECT_FALSE(map.Save_Picture(QString::fromStdString((dir / "no_folder" / "map.png").string())));
    EXPECT_TRUE(Dialogs::Last_Text().startsWith("The picture could not be saved: "))
        << Dialogs::Last_Text().toStdString();
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

// On an X server, with the pointer and keys of the display itself: the grid's context menu offers "Next
// free position", and choosing it fills the row. Skipped on the offscreen platform and without xdotool.
TEST_F(DataMapWindowTest, ContextMenuOnARealDisplay) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
    Write(test::Variable_Row("Y", "Temp", "Int", "4", "0") + test::Variable_Row("Y", "Word", "Int", "2", ""));
    TFIEC61850_Variables window(state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    GridView& view = window.View();
    const QPoint cell = view.viewport()->mapToGlobal(view.visualRect(window.Model().Cell_Index(2, kIecName)).center());
    const auto xdotool = [](const QStringList& args) {
        // Detached: a context menu runs its own event loop until it is closed.
        EXPECT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), args)) << args.join(' ').toStdString();
    };
    xdotool({"mousemove", QString::number(cell.x()), QString::number(cell.y()), "click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(view.Current_Row(), 2, 5000);

    // Once the menu is up, its items are noted and "Next free position" is chosen with the keys (the
    // menu also offers the table's CSV export and import).
    QStringList offered;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll.stop();
        for (QAction* action : menu->actions()) offered << action->text();
        QStringList keys{"key"};
        for (qsizetype i = 0; i <= offered.indexOf(QStringLiteral("Next free position")); ++i) keys << "Down";
        xdotool(keys << "Return");
    });
    poll.start(100);
    xdotool({"click", "3"});
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(window.Data().Grid(0).Text(2, kIecPosition)), QString("4"), 8000);
    EXPECT_TRUE(offered.contains(QStringLiteral("Next free position"))) << offered.join(", ").toStdString();
    Dialogs::Set_Scripted(true);
    Dialogs::Set_Next_Answer(Dialogs::Answer::Yes);  // leave without saving the filled position
    window.reject();
}

}  // namespace
}  // namespace cs
