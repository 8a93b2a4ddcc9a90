/*
 * Adapts one core grid to Qt's table model, with model row i standing for data row i + 1. Reads go
 * to the grid on every call, and writes go through setData, which changes the grid and signals
 * only that cell. shownRows_ is the row count the views were last told. Content_Reset brings it in
 * line with the grid by inserting or removing rows, and Holds guards every read until then. Header
 * titles, hints and row marks are kept here and pushed to the views with headerDataChanged.
 */
#include "tables/grid_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "foundation/qt/qt_text.h"
#include "tables/row_operations.h"

namespace cs {

GridModel::GridModel(GridData& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), shownRows_(grid.Data_Rows()) {}

// The views see shownRows_, not the grid's live count, so they learn of a new count only through
// Content_Reset's begin/end calls.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Column_Count(); }

// Checked against the grid's live counts rather than shownRows_: if the grid drops from 10 to 8
// rows, model row 9 still exists for the views, but 9 < 8 fails, so it reads as empty until
// Content_Reset.
bool GridModel::Holds(const QModelIndex& index) const {
    // A grid whose row count changed is only shown in full after Content_Reset.
    return index.isValid() && index.row() < grid_.Data_Rows() && index.column() < grid_.Column_Count();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!Holds(index)) return {};
    const int row = index.row() + 1;
    const int col = index.column();
    const ColumnSchema& column = grid_.Column(col);
    switch (role) {
    case Qt::DisplayRole:
        // The display text is left out so the delegate draws only the box, while EditRole below
        // still gives the "Y"/"N" or other text.
        if (column.Is_Check_Box()) return {};
        return Q(grid_.Text(row, col));
    case Qt::EditRole: return Q(grid_.Text(row, col));
    case Qt::CheckStateRole:
        if (!column.Is_Check_Box()) return {};
        return grid_.Is_Ticked(row, col) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: return QBrush(QColor(column.colour.r, column.colour.g, column.colour.b));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((column.Is_Check_Box() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Column 0 holds the row numbers and is never written; a refused write returns false and emits
    // nothing.
    if (!Holds(index) || index.column() == 0) return false;
    const int row = index.row() + 1;
    const int col = index.column();
    // A check state is taken only for check-box columns; on any other column it falls to the final
    // else and is refused.
    if (role == Qt::CheckStateRole && grid_.Column(col).Is_Check_Box())
        grid_.Set_Ticked(row, col, value.value<Qt::CheckState>() == Qt::Checked);
    else if (role == Qt::EditRole)
        grid_.Set_Text(row, col, U(value.toString()));
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!Holds(index)) return Qt::NoItemFlags;
    const ColumnSchema& column = grid_.Column(index.column());
    // Row numbers can be selected but not edited; check boxes are toggled through CheckStateRole
    // rather than an editor.
    if (column.kind == CellKind::RowNumber) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column.Is_Check_Box()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The bound is the smaller of both counts, so neither a row the views do not know yet nor
        // one the grid has lost is read.
        if (role == Qt::DisplayRole && section >= 0 && section < std::min(shownRows_, grid_.Data_Rows()))
            return Q(grid_.Text(section + 1, 0));
        // Marks are keyed by data row, hence section + 1; a marked number shows white on red with
        // its reason as the tool tip.
        if (const auto mark = rowMarks_.find(section + 1); mark != rowMarks_.end()) {
            if (role == Qt::ToolTipRole) return Q(mark->second);
            if (role == Qt::BackgroundRole) return QBrush(QColor(220, 30, 30));
            if (role == Qt::ForegroundRole) return QBrush(Qt::white);
        }
        return {};
    }
    if (role == Qt::DisplayRole && section >= 0 && section < titles_.size()) return titles_[section];
    if (role == Qt::ToolTipRole) {
        // An empty hint gives no tool tip at all, rather than an empty one.
        const std::string hint = Header_Hint(hintList_, 0, section);
        return hint.empty() ? QVariant() : QVariant(Q(hint));
    }
    return {};
}

void GridModel::Set_Header_Texts(QStringList titles, std::vector<std::string> hintList) {
    titles_ = std::move(titles);
    hintList_ = std::move(hintList);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridModel::Set_Row_Marks(std::map<int, std::string> marks) {
    // Equal marks emit nothing, which spares a repaint of the whole vertical header.
    if (marks == rowMarks_) return;
    rowMarks_ = std::move(marks);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GridModel::Cells_Changed() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::Content_Reset() {
    const int rows = grid_.Data_Rows();
    // Example: shownRows_ 5 and 8 grid rows inserts model rows 5..7; shrinking from 8 to 5 removes
    // rows 5..7. shownRows_ changes between begin and end, so the views already read the new count
    // when the end call reaches them.
    if (rows > shownRows_) {
        beginInsertRows(QModelIndex(), shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        beginRemoveRows(QModelIndex(), rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    // The cells and row numbers are repainted even when the count is unchanged, since a reset or
    // read may have replaced every value.
    Cells_Changed();
    if (rows > 0) emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

}  // namespace cs
