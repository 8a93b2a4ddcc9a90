/*
 * A QTableView over one GridModel. Grid column 0 is shown in a fixed-width vertical header, each
 * column gets a delegate by its kind, and column widths and row heights come from the schema.
 * Clicks, double clicks and keys go first to GridEvents with data rows, using row 0 for titles and
 * column 0 for row numbers. Paste, clearing cells and a timed edit on a second click of the
 * current cell are handled here. The corner button is painted as the row-number column's title. In
 * the constructor, the row layout comes before setModel and the delegates and column layout after
 * it.
 */
#include "tables/grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTimer>
#include <algorithm>

#include "foundation/qt/qt_text.h"
#include "tables/cell_edits.h"
#include "tables/grid_delegates.h"
#include "tables/grid_model.h"

namespace cs {
namespace {

// Height of a row in grids whose schema does not fix one.
constexpr int kStandardRowHeight = 22;

// The row numbers' header. Its width is fixed, so the size hint Qt would work out by measuring the titles of
// up to 200 rows, at each layout of the view, could never change it: a fixed width is answered unmeasured.
class RowNumberHeader : public QHeaderView {
public:
    explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override {
        // setFixedWidth makes the minimum and maximum widths equal; only then is measuring
        // skipped.
        if (minimumWidth() != maximumWidth()) return QHeaderView::sizeHint();
        return QSize(minimumWidth(), defaultSectionSize());
    }
};

}  // namespace

GridView::GridView(GridModel& model, GridEvents& events, QWidget* parent)
    : QTableView(parent), model_(model), events_(events) {
    setObjectName(Q(model.Grid().Schema().name));
    setVerticalHeader(new RowNumberHeader(this));
    // The row numbers' width and the rows' height are set before the model comes: the view lays itself out
    // as soon as it has one, and a height set afterwards goes to each of its rows.
    Apply_Row_Layout();
    setModel(&model);
    // One rectangular block at a time, which Clear_Selected_Cells walks cell by cell.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A click on the current cell is handled here (clickEdit_) rather than by the view's own delayed
    // edit, during which the view would take a typed key for a search through the rows.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The timeout starts an edit only if the clicked cell is still current. A double click in the
    // meantime clears clickedCurrent_, and so does another click, which stops the timer.
    clickEdit_ = new QTimer(this);
    clickEdit_->setSingleShot(true);
    connect(clickEdit_, &QTimer::timeout, this, [this] {
        if (clickedCurrent_.isValid() && clickedCurrent_ == currentIndex()) edit(clickedCurrent_);
    });
    setWordWrap(true);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);  // a click on a title selects nothing
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignCenter);
    // Fitting a column on a double click is the auto-size option's business, border or title alike.
    disconnect(header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    // A double click on a border or on a title reaches the events with row 0, which Double_Click
    // turns into fitting the column.
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int col) { events_.DblClickCell(0, col); });
    connect(header, &QHeaderView::sectionDoubleClicked, this, [this](int col) { events_.DblClickCell(0, col); });

    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The section becomes its data row; column 0 marks a click on a row number.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { events_.ClickCell(section + 1, 0); });
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { events_.ClickCell(index.row() + 1, index.column()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { events_.DblClickCell(index.row() + 1, index.column()); });

    Install_Delegates();
    // The view's first button child is taken as the corner button; without one, the corner keeps
    // Qt's own painting. It is repainted when header data changes, so its title follows the loaded
    // texts.
    corner_ = findChild<QAbstractButton*>();
    if (corner_) {
        corner_->installEventFilter(this);
        connect(&model, &QAbstractItemModel::headerDataChanged, corner_, qOverload<>(&QWidget::update));
    }
    Apply_Layout();
}

void GridView::Install_Delegates() {
    // Each delegate is parented to the view, and one instance of each kind is shared by all
    // columns of that kind; hidden column 0 gets none.
    auto* text = new GridDelegate(*this);
    auto* pick = new ListDelegate(*this, false);
    auto* editableList = new ListDelegate(*this, true);
    auto* checkBox = new CheckBoxDelegate(*this);
    auto* multiLine = new MultiLineDelegate(*this);
    const GridData& grid = model_.Grid();
    for (int col = 1; col < grid.Column_Count(); ++col) {
        switch (grid.Column(col).kind) {
        case CellKind::PickList: setItemDelegateForColumn(col, pick); break;
        case CellKind::EditableList: setItemDelegateForColumn(col, editableList); break;
        case CellKind::CheckText:
        case CellKind::CheckState: setItemDelegateForColumn(col, checkBox); break;
        case CellKind::MultiLineText: setItemDelegateForColumn(col, multiLine); break;
        case CellKind::Text:
        case CellKind::RowNumber: setItemDelegateForColumn(col, text); break;
        }
    }
}

void GridView::Apply_Layout() {
    const GridData& grid = model_.Grid();
    // Column 0 is shown by the vertical header, which stays in place when the grid scrolls sideways.
    setColumnHidden(0, true);
    // Column widths come from the schema; hidden columns are then applied from the grid.
    for (int col = 1; col < grid.Column_Count(); ++col) setColumnWidth(col, grid.Column(col).width);
    Show_Hidden_Columns();
}

void GridView::Apply_Row_Layout() {
    const GridSchema& schema = model_.Grid().Schema();
    // The schema width of column 0 is fixed, which lets RowNumberHeader skip measuring.
    verticalHeader()->setFixedWidth(schema.columns.front().width);
    // With a schema height, the user may resize rows down to the smaller of it and 22. A height of
    // 40 gives a minimum of 22 and a default of 40, and 16 gives 16 for both. Without one, rows
    // stay fixed at 22.
    if (schema.rowHeight > 0) {
        verticalHeader()->setMinimumSectionSize(std::min(schema.rowHeight, kStandardRowHeight));
        verticalHeader()->setDefaultSectionSize(schema.rowHeight);
        verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    } else {
        verticalHeader()->setMinimumSectionSize(kStandardRowHeight);
        verticalHeader()->setDefaultSectionSize(kStandardRowHeight);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
}

void GridView::Show_Hidden_Columns() {
    const GridData& grid = model_.Grid();
    // Read from the grid on each call; column 0 stays hidden.
    for (int col = 1; col < grid.Column_Count(); ++col) setColumnHidden(col, grid.Hidden(col));
}

int GridView::Current_Row() const {
    const QModelIndex current = currentIndex();
    // With no current cell, this falls back to data row 1; Current_Column falls back to the first
    // shown column.
    return current.isValid() ? current.row() + 1 : 1;
}

int GridView::Current_Column() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : First_Shown_Column();
}

int GridView::First_Shown_Column() const {
    for (int col = 1; col < model_.columnCount(); ++col)
        if (!isColumnHidden(col)) return col;
    // When every column is hidden, column 1 is still returned.
    return 1;
}

void GridView::Set_Current_Cell(int row, int col) { setCurrentIndex(model_.Cell_Index(row, col)); }

void GridView::Select_Row(int row) { selectRow(row - 1); }

void GridView::Fit_Column(int col) { resizeColumnToContents(col); }

void GridView::Fit_Titles() {
    QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    // The margins are twice the style's header margin plus 4 pixels. Columns only grow here and
    // are never narrowed, and column 0 is skipped.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header) + 4;
    const QFontMetrics metrics(header->font());
    const QStringList& titles = model_.Titles();
    for (int col = 1; col < std::min<int>(model_.columnCount(), static_cast<int>(titles.size())); ++col) {
        const int needed = metrics.horizontalAdvance(titles[col]) + margins;
        if (columnWidth(col) < needed) setColumnWidth(col, needed);
    }
}

void GridView::Commit_Edit() {
    // commitData runs the delegate's setModelData, which may skip untouched text, before the
    // editor is closed.
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::Discard_Edit() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// value(0) gives an empty title when no titles are loaded.
QString GridView::Corner_Title() const { return model_.Titles().value(0); }

void GridView::keyPressEvent(QKeyEvent* event) {
    clickEdit_->stop();
    // The window's handlers come first; a true answer, such as an Enter jump, ends the key here.
    if (events_.KeyPress(event->key())) {
        event->accept();
        return;
    }
    // Reaching here, no editor is open: an open one takes its keys itself.
    if (event->matches(QKeySequence::Paste)) {
        Paste_Into_Current_Cell();
        event->accept();
        return;
    }
    // Only an unmodified Delete or Backspace clears cells; with modifiers, the key goes to the
    // table's default handling.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && event->modifiers() == Qt::NoModifier) {
        Clear_Selected_Cells();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridView::Paste_Into_Current_Cell() {
    const QModelIndex current = currentIndex();
    // Row numbers and check boxes are not editable, so they take no paste; a clipboard text that
    // Pasted_Cell_Text refuses beeps.
    if (!current.isValid() || !(model_.flags(current) & Qt::ItemIsEditable)) return false;
    const QString clipboard = QGuiApplication::clipboard()->text();
    const std::optional<std::string> text = Pasted_Cell_Text(model_.Grid(), current.column(), U(clipboard));
    if (!text) {
        QApplication::beep();
        return false;
    }
    return model_.setData(current, Q(*text), Qt::EditRole);
}

bool GridView::Clear_Selected_Cells() {
    QModelIndexList cells = selectionModel()->selectedIndexes();
    // With nothing selected, only the current cell is cleared.
    if (cells.isEmpty() && currentIndex().isValid()) cells << currentIndex();
    bool changed = false;
    for (const QModelIndex& cell : cells) {
        // Cells that cannot be edited, that do not take text or that are already empty are
        // skipped, so no needless change is signalled. setData is called before the || so that a
        // cell already changed does not stop the others.
        if (!(model_.flags(cell) & Qt::ItemIsEditable) || !Cell_Takes_Text(model_.Grid(), cell.column())) continue;
        if (cell.data(Qt::EditRole).toString().isEmpty()) continue;
        changed = model_.setData(cell, QString(), Qt::EditRole) || changed;
    }
    return changed;
}

void GridView::mousePressEvent(QMouseEvent* event) {
    clickEdit_->stop();
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a plain left click on the cell that is already current and selected, outside editing,
    // counts. It is recorded before the base class moves the current cell.
    const bool onCurrent = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                           index.isValid() && index == currentIndex() && selectionModel()->isSelected(index) &&
                           state() != QAbstractItemView::EditingState;
    clickedCurrent_ = onCurrent ? QPersistentModelIndex(index) : QPersistentModelIndex();
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // The press and the release must be on the same cell.
    if (!clickedCurrent_.isValid() || indexAt(event->position().toPoint()) != clickedCurrent_) return;
    const CellKind kind = model_.Grid().Column(clickedCurrent_.column()).kind;
    // List cells open at once and show their choices. AllEditTriggers lets this edit through even
    // though a single click is not among the view's triggers.
    if (clickedCurrent_.column() > 0 && (kind == CellKind::PickList || kind == CellKind::EditableList)) {
        // A list shows its choices on the first click of its selected cell.
        const QModelIndex index = clickedCurrent_;
        clickedCurrent_ = QPersistentModelIndex();
        if (edit(index, AllEditTriggers, event))
            if (auto* combo = qobject_cast<QComboBox*>(indexWidget(index))) combo->showPopup();
        return;
    }
    // Other cells wait a double-click interval, so that a double click can take over.
    clickEdit_->start(QApplication::doubleClickInterval());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click cancels the pending edit from the first click; the base class then edits
    // through its DoubleClicked trigger.
    clickEdit_->stop();
    clickedCurrent_ = QPersistentModelIndex();
    QTableView::mouseDoubleClickEvent(event);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true from Paint_Corner stops the button's own painting.
    if (watched == corner_ && event->type() == QEvent::Paint) return Paint_Corner(corner_);
    return QTableView::eventFilter(watched, event);
}

bool GridView::Paint_Corner(QWidget* corner) {
    // The corner is the title cell of the row-number column.
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = Corner_Title();
    option.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    return true;
}

}  // namespace cs
