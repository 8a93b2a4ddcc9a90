#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "tables/table_data.h"

namespace cs {

// A Qt model over one grid of the core: model row i is data row i + 1, model column c is grid column c.
// Check boxes show as check states (their "Y"/"N" text or their separate state), never as text.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(GridData& grid, QObject* parent = nullptr);

    GridData& Grid() { return grid_; }
    const GridData& Grid() const { return grid_; }
    QModelIndex Cell_Index(int row, int col) const { return index(row - 1, col); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Horizontal: the column titles and, as tool tips, the header hints; vertical: the row numbers.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Titles of columns 0..last and the hint list (entry 0 for column 1), in the loaded language.
    void Set_Header_Texts(QStringList titles, std::vector<std::string> hintList);
    const std::vector<std::string>& Hint_List() const { return hintList_; }
    const QStringList& Titles() const { return titles_; }

    // Rows whose number cell is marked as needing attention, each with its reason as the cell's hint.
    void Set_Row_Marks(std::map<int, std::string> marks);
    const std::map<int, std::string>& Row_Marks() const { return rowMarks_; }

    // The core changed cells (row operations): repaint them all.
    void Cells_Changed();
    // The core was reset or read, perhaps with another number of rows. Rows are added or removed rather
    // than the model reset, so the views keep the column widths the user dragged.
    void Content_Reset();

private:
    bool Holds(const QModelIndex& index) const;

    GridData& grid_;
    int shownRows_;  // the row count the views know; the grid may have changed it since
    QStringList titles_;
    std::vector<std::string> hintList_;
    std::map<int, std::string> rowMarks_;
};

}  // namespace cs
