#pragma once
#include <QStyledItemDelegate>

namespace cs {

class GridView;

// Base of every cell editor of the table grids: while a cell is being edited, keys first go to the window
// (Enter moves to the next field when that option is on).
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridView& view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
    GridView& view_;
};

// Pick list (only the column's choices) or editable list (a choice or any typed text).
class ListDelegate : public GridDelegate {
    Q_OBJECT
public:
    ListDelegate(GridView& view, bool editable);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    bool editable_;
};

// A check box drawn in the middle of its cell, of either kind (the model maps it to "Y"/"N" text or to the
// separate state). A click on the box or the space key toggles it.
class CheckBoxDelegate : public GridDelegate {
    Q_OBJECT
public:
    explicit CheckBoxDelegate(GridView& view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Where the box stands in a cell.
    static QRect Box_Rect(const QStyleOptionViewItem& option);
};

// A multi-line editor for long texts such as certificates: it opens taller than its cell (at least a few
// lines) and keeps line breaks; Enter starts a new line unless the jump option takes it.
class MultiLineDelegate : public GridDelegate {
    Q_OBJECT
public:
    explicit MultiLineDelegate(GridView& view);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    static constexpr int kMinimumEditorHeight = 160;
};

}  // namespace cs
