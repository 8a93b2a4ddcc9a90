#include "tables/grid_delegates.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <optional>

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

// A cell's text laid out as the style lays it out, when it shows whole on one line; nullopt when the style
// would wrap or shorten it.
std::optional<QPointF> Lay_Out_Whole_Line(QTextLayout& layout, const QStyleOptionViewItem& cell, const QRect& area) {
    QTextOption textOption;
    textOption.setWrapMode(cell.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                          : QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > area.width()) return std::nullopt;
    // Set vertically as the style sets it: the layout's size, rounded, aligned in the cell.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                             layout.boundingRect().size().toSize(), area);
    return QPointF(area.x(), placed.top());
}

}  // namespace

GridDelegate::GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    QStyle* style = Style_Of(option);
    // The style lays a cell's text out several times over (its size, its shortening, its drawing): a text
    // that shows whole on one line is laid out here once and drawn as the style draws it. The current or
    // edited cell, a cell with a box or picture, a selection marked under its text alone, and a text that
    // does not fit are the style's.
    const bool plainText =
        !cell.text.isEmpty() && !(cell.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
        !(cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
        (cell.showDecorationSelected || !(cell.state & QStyle::State_Selected));
    QTextLayout layout(cell.text, cell.font);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    const std::optional<QPointF> position = plainText ? Lay_Out_Whole_Line(layout, cell, area) : std::nullopt;
    if (!position) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
        return;
    }
    QStyleOptionViewItem background(cell);
    background.text.clear();  // still a text cell: the style marks the selection where a text would be
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, *position);
    painter->restore();
}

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
