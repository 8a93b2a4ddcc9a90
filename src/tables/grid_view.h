#pragma once
#include <QPersistentModelIndex>
#include <QTableView>

class QTimer;

namespace cs {

class GridModel;

// What a grid passes on to its window; rows from 1, row 0 and column 0 being the fixed header row and
// row-number column.
class GridEvents {
public:
    virtual ~GridEvents() = default;
    // A key typed in the grid or in a cell editor; true when the window took it.
    virtual bool KeyPress(int key) = 0;
    virtual void ClickCell(int row, int col) = 0;
    virtual void DblClickCell(int row, int col) = 0;
    virtual void ComboChange(int row, int col, int itemIndex) = 0;
};

// One table grid: a QTableView over a GridModel, with the schema's column widths, colours and editors, the
// header row on top and the row numbers in a fixed column at the left (the vertical header, titled in the
// corner). Cells are painted from the model, so a grid of thousands of rows opens at once.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel& model, GridEvents& events, QWidget* parent = nullptr);

    GridModel& Model() { return model_; }
    GridEvents& Events() { return events_; }

    // Row and column of the focused cell (row 1, first shown column when none is focused yet).
    int Current_Row() const;
    int Current_Column() const;
    int First_Shown_Column() const;
    void Set_Current_Cell(int row, int col);
    void Select_Row(int row);
    void Fit_Column(int col);
    // Columns narrower than their title grow to it (a longer translation); wider ones stay.
    void Fit_Titles();
    // The grid's hidden columns, as the window last set them.
    void Show_Hidden_Columns();
    // Ends an open cell editor, keeping what was typed, so the buttons act on the edited text.
    void Commit_Edit();
    // Ends an open cell editor, dropping what was typed (the table is about to be read again).
    void Discard_Edit();
    // The title shown in the corner above the row numbers.
    QString Corner_Title() const;

    // Keyboard edits of the selection without opening an editor: the clipboard's text into the current
    // cell (as the cell's kind allows), and clearing the selected cells. True when a cell changed.
    bool Paste_Into_Current_Cell();
    bool Clear_Selected_Cells();
    // Off: a key typed in the grid always goes into the current cell, never to another row.
    void keyboardSearch(const QString&) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A click on the current cell edits it: a list cell opens its list at once, any other cell after the
    // double-click time (so that a double click is not taken for two single ones).
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Install_Delegates();
    // Widths and hidden columns from the schema, once at creation.
    void Apply_Layout();
    // The row numbers' width and the rows' height from the schema, before the model is set.
    void Apply_Row_Layout();
    bool Paint_Corner(QWidget* corner);

    GridModel& model_;
    GridEvents& events_;
    QWidget* corner_ = nullptr;
    // A click on the cell that was already current opens its editor once no double click can follow,
    // unless a key comes first: the key then opens the editor itself and is its first character.
    QTimer* clickEdit_ = nullptr;
    QPersistentModelIndex clickedCurrent_;
};

}  // namespace cs
