// A grid cell draws its text itself, in one pass, where it fits on one line: it must look exactly as the
// style would draw it, in every state a cell can be in, and a text that does not fit is still the style's.
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>

#include "tables/grid_view.h"
#include "tables/iec61850_variables.h"
#include "tables/tfiec61850_variables.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

class GridCellPaintTest : public test::TableWindowTest {};

// The image is the cell plus 8 pixels and the cell sits at (4, 4), so a 4-pixel white border
// catches anything painted outside the cell rectangle; the white fill gives both images the same
// starting pixels, since a new QImage's content is uninitialised.
QImage Painted(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option, const QModelIndex& index) {
    QImage image(option.rect.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

TEST_F(GridCellPaintTest, TextCellsLookAsTheStyleDrawsThem) {
    TFIEC61850_Variables window(state);
    window.show();
    GridView& view = window.Active_View();
    // Each entry goes into its own row, row = index + 1, covering a plain name, text to elide, a
    // word with no break, surrounding spaces, empty text, a list value, a number and a non-ASCII
    // sign.
    const struct {
        int col;
        const char* text;
    } cells[] = {
        {kIecName, "Boiler_Temperature"},
        {kIecName, "A name far too long for its cell, shortened at its end by the style"},
        {kIecName, "Averyveryveryveryveryveryverylongwordwithoutanyspaceatallinit"},
        {kIecName, "  two  spaces  "},
        {kIecName, ""},
        {kIecType, "Float"},
        {kIecPosition, "12"},
        {kIecMnemonic, "Flow temperature \u00B0C"},
    };
    // Active and inactive selection, focus, and a last state without State_Enabled.
    const QStyle::State states[] = {
        QStyle::State_Enabled | QStyle::State_Active,
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
        QStyle::State_Enabled | QStyle::State_Selected,
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected | QStyle::State_HasFocus,
        QStyle::State_Active,
    };
    // The reference: a plain delegate that leaves all drawing to the style.
    const QStyledItemDelegate styleAlone;
    for (int row = 1; row <= static_cast<int>(std::size(cells)); ++row) {
        const auto& cell = cells[row - 1];
        const QModelIndex index = window.Model().Cell_Index(row, cell.col);
        window.Model().setData(index, QString::fromUtf8(cell.text), Qt::EditRole);
        // The pair with false turns showDecorationSelected off, so the selection covers only the
        // text and not the whole cell.
        for (const auto& [height, wholeCellSelected] : {std::pair{22, true}, {12, true}, {22, false}}) {
            for (const QStyle::State cellState : states) {
                SCOPED_TRACE(std::string(cell.text) + ", height " + std::to_string(height) + ", state " +
                             std::to_string(cellState) + (wholeCellSelected ? "" : ", selection under the text"));
                QStyleOptionViewItem option;
                option.initFrom(view.viewport());
                option.widget = &view;
                option.font = view.font();
                option.fontMetrics = view.fontMetrics();
                option.features = QStyleOptionViewItem::WrapText;
                option.state = cellState;
                option.showDecorationSelected = wholeCellSelected;  // as a table view has it
                option.rect = QRect(QPoint(4, 4), QSize(view.columnWidth(cell.col), height));
                // The grid's own delegate for the column must give the very same pixels as the
                // reference for the same option and index.
                QAbstractItemDelegate* delegate = view.itemDelegateForColumn(cell.col);
                ASSERT_NE(delegate, nullptr);
                EXPECT_EQ(Painted(*delegate, option, index), Painted(styleAlone, option, index));
            }
        }
    }
}

}  // namespace
}  // namespace cs
