/*
 * Gives the table window tests a fixture on top of WindowTest with three static helpers: one
 * presses a push button found by its object name, and two read a grid cell's text or tick state
 * through the window's model at the cell's index.
 */
#pragma once
// The table window tests' fixture: the common window set-up and the grid's cells.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/window_test.h"
#include "tables/grid_model.h"
#include "tables/table_window.h"
#include "tables/test_schemas.h"

namespace cs::test {

class TableWindowTest : public WindowTest {
protected:
    // The button is looked up by object name among the window's children. A missing name fails the
    // test and returns before the click, with the name in the failure output.
    static void Click(QWidget& window, const char* button) {
        auto* widget = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(widget, nullptr) << button;
        widget->click();
    }
    // The role defaults to the edit role, so callers pass Qt::DisplayRole to read the shown text
    // instead.
    static QString Cell(TableWindow& window, int row, int col, int role = Qt::EditRole) {
        return window.Model().data(window.Model().Cell_Index(row, col), role).toString();
    }
    // Only Qt::Checked counts; a partial tick or a cell with no check state reads as false.
    static bool Ticked(TableWindow& window, int row, int col) {
        return window.Model().data(window.Model().Cell_Index(row, col), Qt::CheckStateRole).toInt() == Qt::Checked;
    }
};

}  // namespace cs::test
