/*
 * Sets up the TableWindow for the IEC 61850 variables table and adds a data map of the byte
 * positions the rows occupy. Every model reset, edit, insert or removal rebuilds the map from the
 * table as XML text. It marks the rows whose places overlap another row or run past the array, and
 * it updates an open map window. The Data Map button opens that window, where a row click selects
 * and scrolls to the row. Ctrl+Shift+P on the grid fills the current row's Position. Prepare_Show
 * sets NByte_IN at each showing, and Check validates grid 0 against it.
 */
#include "tables/tfiec61850_variables.h"

#include <QAction>
#include <QPushButton>

#include "foundation/helpers.h"
#include "foundation/qt/dialogs.h"
#include "foundation/qt/qt_text.h"
#include "image/data_map_rows.h"
#include "tables/data_map_window.h"
#include "tables/grid_model.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/table_texts.h"

namespace cs {
namespace {

TableWindowConfig Window_Config() {
    // Captions 902 to 907 and hints 908 to 913 name the six table buttons, and 1155 by 337 is the
    // smallest client size.
    return TableWindowConfig{.schema = Iec61850_Variables_Schema(),
                             .file = IEC61850_Variables_File,
                             .caption = 900,
                             .description = 901,
                             .firstButtonCaption = 902,
                             .firstButtonHint = 908,
                             .clientWidth = 1155,
                             .clientHeight = 337};
}

std::string Bytes_Text(const SharedState& state, int64_t first, int64_t last) {
    // A single byte gives one number; a span gives both ends, such as 4 and 7 joined by the text
    // of entry 991.
    return state.Text_Table[975] + std::to_string(first) +
           (first == last ? std::string() : state.Text_Table[991] + std::to_string(last));
}

// Why a row is marked: each overlap with its other row and bytes, each overrun with the bytes outside.
std::map<int, std::string> Row_Marks(const SharedState& state, const DataMap& map) {
    std::map<int, std::string> marks;
    for (const MapFinding& finding : map.findings) {
        // Shared findings mark no row.
        if (finding.kind == FindingKind::Shared) continue;
        for (const int row : finding.rows) {
            std::string reason;
            if (finding.kind == FindingKind::Overrun) {
                // An overrun names the bytes outside the array, either one number or a range,
                // built the same way as in Bytes_Text.
                reason = state.Text_Table[977] + std::to_string(finding.first) +
                         (finding.first == finding.last ? "" : state.Text_Table[991] + std::to_string(finding.last));
            } else {
                // This is the row paired with this one: in a finding on rows 3 and 8, row 3 names
                // 8 and row 8 names 3.
                const int other = finding.rows.front() == row ? finding.rows.back() : finding.rows.front();
                reason = state.Text_Table[976] + std::to_string(other) + ", " +
                         Bytes_Text(state, finding.first, finding.last);
            }
            // A row that appears in several findings collects one reason per line.
            std::string& text = marks[row];
            text += (text.empty() ? "" : "\n") + reason;
        }
    }
    return marks;
}

}  // namespace

TFIEC61850_Variables::TFIEC61850_Variables(SharedState& state, QWidget* parent)
    : TableWindow(state, Window_Config(), parent) {
    setObjectName(QStringLiteral("TFIEC61850_Variables"));

    // At the right end of the button band, clear of the table buttons.
    auto* band = findChild<QWidget*>(QStringLiteral("P_Button"));
    Btn_DataMap = new QPushButton(band);
    Btn_DataMap->setObjectName(QStringLiteral("Btn_DataMap"));
    Btn_DataMap->setAutoDefault(false);
    // The button is 100 by 28, 8 pixels from the band's right end and centred in its height; with
    // a band 1155 wide it starts at x = 1047.
    Btn_DataMap->setGeometry(band->width() - 8 - 100, (band->height() - 28) / 2, 100, 28);
    connect(Btn_DataMap, &QPushButton::clicked, this, &TFIEC61850_Variables::Btn_DataMapClick);

    GridView& view = View();
    // Owned by the grid view; its shortcut fires only while the view or one of its children, such
    // as a cell editor, has focus, and the context menu policy lists it on a right click.
    A_NextFreePosition = new QAction(&view);
    A_NextFreePosition->setObjectName(QStringLiteral("A_NextFreePosition"));
    A_NextFreePosition->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    A_NextFreePosition->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(A_NextFreePosition, &QAction::triggered, this, &TFIEC61850_Variables::Next_Free_Position);
    view.addAction(A_NextFreePosition);
    view.setContextMenuPolicy(Qt::ActionsContextMenu);

    GridModel& model = Model();
    // Any change of the grid's content refreshes the row marks and the open map.
    connect(&model, &QAbstractItemModel::modelReset, this, &TFIEC61850_Variables::Refresh_Data_Map);
    connect(&model, &QAbstractItemModel::dataChanged, this, &TFIEC61850_Variables::Refresh_Data_Map);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &TFIEC61850_Variables::Refresh_Data_Map);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &TFIEC61850_Variables::Refresh_Data_Map);
    // Runs this class's Set_Lang, which the base constructor's call could not reach.
    Set_Lang();
}

void TFIEC61850_Variables::Set_Lang() {
    TableWindow::Set_Lang();
    if (!Btn_DataMap) return;  // the table window sets its own texts before this window's parts exist
    Btn_DataMap->setText(Text(state_, 960));
    Btn_DataMap->setToolTip(Text(state_, 961));
    A_NextFreePosition->setText(Text(state_, 978));
    if (mapWindow_) mapWindow_->Set_Lang();
    // The row marks are rebuilt because their reasons are made of texts in the current language.
    Refresh_Data_Map();
}

// Reset at each showing, before the file is read.
void TFIEC61850_Variables::Prepare_Show() { NByte_IN = kIec61850_NByte_IN; }

std::optional<Message> TFIEC61850_Variables::Check(const TableData& table) const {
    // Only grid 0 is validated, against the array size set at this showing.
    return Controllo_Dati_Iec61850(table.Grid(0), NByte_IN);
}

void TFIEC61850_Variables::hideEvent(QHideEvent* event) {
    if (mapWindow_) mapWindow_->close();
    TableWindow::hideEvent(event);
}

// Built from the table turned into XML text, not from the grid cells directly.
DataMap TFIEC61850_Variables::Data_Map() { return Data_Map_Of_Text(Table_To_Xml(Data())); }

void TFIEC61850_Variables::Refresh_Data_Map() {
    const DataMap map = Data_Map();
    Model().Set_Row_Marks(Row_Marks(state_, map));
    if (mapWindow_) mapWindow_->Set_Map(map);
}

void TFIEC61850_Variables::Btn_DataMapClick() {
    // Committed first so the map includes the value being edited.
    View().Commit_Edit();
    // The map window is made once; mapWindow_ is a QPointer, so it becomes null if that window is
    // destroyed, and a new one is then made here.
    if (!mapWindow_) {
        mapWindow_ = new TFData_Map(state_, this);
        connect(mapWindow_, &TFData_Map::Row_Clicked, this, [this](int row) {
            GridView& view = View();
            view.Select_Row(row);
            // Scrolls to the row's Position cell so the row comes into view.
            view.scrollTo(Model().Cell_Index(row, kIecPosition));
        });
    }
    // The map is set afresh at each opening, not only by Refresh_Data_Map.
    mapWindow_->Set_Map(Data_Map());
    mapWindow_->show();
    mapWindow_->raise();
    mapWindow_->activateWindow();
}

void TFIEC61850_Variables::Next_Free_Position() {
    GridView& view = View();
    view.Commit_Edit();
    const int row = view.Current_Row();
    const GridData& grid = Data().Grid(0);
    // A row that already has a Position keeps it; nothing is overwritten.
    if (!Trim(grid.Text(row, kIecPosition)).empty()) {
        Dialogs::Show_Error(this, Text(state_, kTextRowHasPosition));
        return;
    }
    const QString type = Q(Trim(grid.Text(row, kIecType)));
    // A Length that is not a number reads as -1 and, like 0 or 5, is refused below.
    const int64_t length = Str_To_Int_Def(grid.Text(row, kIecLength), -1);
    if (type.isEmpty() || length < 1 || length > 4) {
        Dialogs::Show_Error(this, Text(state_, kTextTypeAndLengthFirst));
        return;
    }
    const DataMap map = Data_Map();
    const auto set = [&](int col, int64_t value) {
        // Written through the model so its change signals refresh the row marks and the open map.
        Model().setData(Model().Cell_Index(row, col), QString::number(value), Qt::EditRole);
    };
    if (type.compare(QStringLiteral("Digital (Bit)"), Qt::CaseInsensitive) == 0) {  // as the compiler compares
        const std::string startBit = Trim(grid.Text(row, kIecStartBit));
        const int64_t wanted = Str_To_Int_Def(startBit, -1);
        // A Start Bit of 0 to 7 is passed as the wanted bit; an empty, non-numeric or out-of-range
        // value passes none.
        const std::optional<BitPlace> place = Next_Free_Bit(
            map, row, wanted >= 0 && wanted <= 7 ? std::optional<int>(static_cast<int>(wanted)) : std::nullopt);
        if (!place) {
            Dialogs::Show_Error(this, Text(state_, kTextNoFreePlace));
            return;
        }
        set(kIecPosition, place->position);
        // A Start Bit that is already given is never replaced; only an empty one is filled.
        if (startBit.empty()) set(kIecStartBit, place->bit);
        return;
    }
    // The pass with true looks for an aligned place first; only when that fails does the pass with
    // false take any place that fits.
    std::optional<int64_t> position = cs::Next_Free_Position(map, length, true, row);
    if (!position) position = cs::Next_Free_Position(map, length, false, row);
    if (!position) {
        Dialogs::Show_Error(this, Text(state_, kTextNoFreePlace));
        return;
    }
    set(kIecPosition, *position);
}

}  // namespace cs
