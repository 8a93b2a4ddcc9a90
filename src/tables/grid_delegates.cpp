#include "tables/grid_delegates.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "tables/grid_model.h"
#include "tables/grid_view.h"

namespace cs {
namespace {

bool Is_Enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QStyle* Style_Of(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

GridDelegate::GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event) {
    // Moving the focus commits and closes the editor, so the typed text is kept.
    if (Is_Enter(event) && view_.Events().KeyPress(static_cast<QKeyEvent*>(event)->key())) return true;
    return QStyledItemDelegate::eventFilter(editor, event);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Only what the user changed is written back, so a text the line editor cannot hold as it is (one with
    // line breaks, read from the file) stays untouched.
    if (const auto* line = qobject_cast<QLineEdit*>(editor); line && !line->isModified()) return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

ListDelegate::ListDelegate(GridView& view, bool editable) : GridDelegate(view), editable_(editable) {}

QWidget* ListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable_);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFrame(false);
    for (const std::string& choice : view_.Model().Grid().Choices(index.column()))
        combo->addItem(QString::fromStdString(choice));
    const int row = index.row() + 1;
    const int col = index.column();
    connect(combo, &QComboBox::activated, this,
            [this, row, col](int item) { view_.Events().ComboChange(row, col, item); });
    return combo;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (editable_) combo->setEditText(text);
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    // A pick list whose cell holds a text outside its choices shows no choice: keep the text until one is made.
    if (!editable_ && combo->currentIndex() < 0) return;
    if (combo->currentText() != index.data(Qt::EditRole).toString())
        model->setData(index, combo->currentText(), Qt::EditRole);
}

CheckBoxDelegate::CheckBoxDelegate(GridView& view) : GridDelegate(view) {}

QRect CheckBoxDelegate::Box_Rect(const QStyleOptionViewItem& option) {
    QStyle* style = Style_Of(option);
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool ticked = cell.checkState == Qt::Checked;
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    QStyle* style = Style_Of(option);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    QStyleOptionViewItem box(cell);
    box.rect = Box_Rect(option);
    box.state &= ~QStyle::State_HasFocus;
    box.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !Box_Rect(option).contains(mouse->position().toPoint())) return false;
        break;
    }
    case QEvent::MouseButtonDblClick:
        return Box_Rect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        break;
    }
    default: return false;
    }
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

MultiLineDelegate::MultiLineDelegate(GridView& view) : GridDelegate(view) {}

QWidget* MultiLineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new QPlainTextEdit(parent);
    editor->setTabChangesFocus(true);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    return editor;
}

void MultiLineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* text = static_cast<QPlainTextEdit*>(editor);
    text->setPlainText(index.data(Qt::EditRole).toString());
    text->document()->setModified(false);
}

void MultiLineDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Untouched text is not written back: the editor would turn "\r\n" line ends into "\n".
    auto* text = static_cast<QPlainTextEdit*>(editor);
    if (text->document()->isModified()) model->setData(index, text->toPlainText(), Qt::EditRole);
}

void MultiLineDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    QRect rect = option.rect;
    rect.setHeight(std::max(rect.height(), kMinimumEditorHeight));
    if (const QWidget* viewport = editor->parentWidget(); viewport && rect.bottom() >= viewport->height())
        rect.moveTop(std::max(0, viewport->height() - rect.height()));
    editor->setGeometry(rect);
}

}  // namespace cs
