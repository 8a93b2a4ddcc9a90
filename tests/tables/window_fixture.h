#pragma once
// Shared set-up of the table window tests: English texts, an open project in a temporary folder, message
// boxes answered by script.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "foundation/qt/dialogs.h"
#include "foundation/shared_state.h"
#include "support/temp_dir.h"
#include "tables/grid_model.h"
#include "tables/table_window.h"
#include "tables/test_schemas.h"

namespace cs::test {

class TableWindowTest : public ::testing::Test {
protected:
    TableWindowTest() {
        state.Text_Table.Load_Default_Texts();
        state.Project_Path = dir.path();
        state.Set_Files();
        Dialogs::clear();
    }
    ~TableWindowTest() override { Dialogs::clear(); }

    static void Click(QWidget& window, const char* button) {
        auto* widget = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(widget, nullptr) << button;
        widget->click();
    }
    static QString Cell(TableWindow& window, int row, int col, int role = Qt::EditRole) {
        return window.Model().data(window.Model().Cell_Index(row, col), role).toString();
    }
    static bool Ticked(TableWindow& window, int row, int col) {
        return window.Model().data(window.Model().Cell_Index(row, col), Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    TempDir dir;
    SharedState state;
};

}  // namespace cs::test
