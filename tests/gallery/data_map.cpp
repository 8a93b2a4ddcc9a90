// The data map with an overlap: the variables window, its Data Map opened by a click, the mouse over an
// overlapping byte. The picture is cut from the screen, window frames and hint included.
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include "gallery/gallery.h"
#include "tables/data_map_layouts.h"
#include "tables/data_map_window.h"
#include "tables/tfiec61850_variables.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

class DataMapScreenshot : public test::TableWindowTest {
protected:
    static bool On_Screen() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
    // The window as the screen shows it, its frame and any hint over it included.
    static QImage Picture(QWidget& window) {
        if (!On_Screen()) return window.grab().toImage();
        QRect area = window.frameGeometry();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("QTipLabel")) area = area.united(top->geometry());
        return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }
    // Rests the mouse on a point until the hint there shows.
    static void Hover(QWidget& widget, QPoint point) {
        QTest::mouseMove(&widget, point);
        QCursor::setPos(widget.mapToGlobal(point));
        QTest::qWait(1500);
    }
    test::ScriptedBoxes boxes;
};

TEST_F(DataMapScreenshot, DataMapWithAnOverlap) {
    test::Write_File(state.Files.IEC61850_Variables,
                     test::Variables_File(test::Variable_Row("Y", "Boiler_Temperature", "Float", "4", "0", "", "Y") +
                                          test::Variable_Row("Y", "Pump_Speed", "Int", "2", "4") +
                                          test::Variable_Row("Y", "Status_Word", "Int", "2", "6", "", "Y") +
                                          test::Variable_Row("Y", "Pump_Running", "Digital (Bit)", "1", "6", "3", "Y") +
                                          test::Variable_Row("Y", "Valve_Open", "Digital (Bit)", "1", "12", "0") +
                                          test::Variable_Row("Y", "Valve_Closed", "Digital (Bit)", "1", "12", "1") +
                                          test::Variable_Row("Y", "Flow_Setpoint", "Float", "4", "34") +
                                          test::Variable_Row("Y", "Flow_Measured", "Float", "4", "36", "", "Y") +
                                          test::Variable_Row("N", "Spare", "Int", "2", "40") +
                                          test::Variable_Row("Y", "Energy_Total", "Float", "4", "64", "", "Y") +
                                          test::Variable_Row("Y", "Last_Word", "Int", "4", "1436")));
    TFIEC61850_Variables window(state);
    window.move(20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The grid marks the overlapping rows; the hint of row 7's number says why.
    QHeaderView* rowNumbers = window.View().verticalHeader();
    if (On_Screen())
        Hover(*rowNumbers->viewport(), QPoint(rowNumbers->width() / 2, rowNumbers->sectionViewportPosition(6) + 8));
    EXPECT_TRUE(Picture(window).save(test::Gallery_File("tfiec61850_variables_marks.png")));

    auto* button = window.findChild<QPushButton*>("Btn_DataMap");
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    TFData_Map* map = window.Data_Map_Window();
    ASSERT_NE(map, nullptr);
    map->move(60, 120);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    QTest::qWait(300);
    if (On_Screen()) {
        // A click on an overlapping byte selects its row; the mouse rests there until the hint shows.
        const QPoint overlap = map->View().Cell(37).center();
        QTest::mouseClick(&map->View(), Qt::LeftButton, {}, overlap);
        EXPECT_EQ(window.View().Current_Row(), 7);
        Hover(map->View(), overlap);
    }
    EXPECT_TRUE(Picture(*map).save(test::Gallery_File("data_map.png")));
    // The whole map as "Save Picture..." writes it.
    EXPECT_TRUE(map->Save_Picture(test::Gallery_File("data_map_picture.png")));
    map->close();
    window.reject();
}

}  // namespace
}  // namespace cs
