/*
 * Builds the two PDO grids from one shared column layout and checks them. Pdo_Grid lays out
 * COB-ID, Dimension and eight byte positions, and PDO_Schema appends each grid's own time, flag
 * and mnemonic columns. Check_Grid runs the same row checks on both grids, with the texts and time
 * limit taken from PdoTexts.
 */
#include "family/pdo_table.h"

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

// The columns both grids begin with; header and hint numbers of the COB-ID, the others following.
GridSchema Pdo_Grid(const std::string& section, int pageCaption, int firstHeader, int firstHint) {
    // Each grid has 30 rows, with COB-ID as the key column.
    GridSchema grid = Page_Grid(section, pageCaption, 30, kPdoCobId);
    grid.deleteShiftsVisibleOnly = true;
    // Header and hint numbers follow the columns: the receive grid's addresses get headers 2719 to
    // 2726 and TimeOut gets 2727.
    grid.columns = {
        RowNumberColumn(firstHeader - 1),
        TextColumn(firstHeader, "COB-ID", 80, firstHint, kLightCyan),
        PickColumn(firstHeader + 1, "Dimension", 70, firstHint + 1, Number_Choices(1, 8), kLightGreen),
    };
    Append_Position_Columns(grid.columns, "Address_B", 8, firstHeader + 2, firstHint + 2, /*withNone=*/false);
    return grid;
}

// The texts of one grid's checks and the time column they end with.
struct PdoTexts {
    int cobId, dimension, addressB1, time;
    int64_t timeLimit;
    int timeColumn;
};

constexpr int kPrefix = 2768;

std::optional<Message> Check_Grid(const GridData& grid, const PdoTexts& texts) {
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        if (!Id_Cell_In_Range(grid, row, kPdoCobId, 0, 2047)) return Row_Error(kPrefix, row, texts.cobId);
        if (!Cell_In_Range(grid, row, kPdoDimension, 1, 8)) return Row_Error(kPrefix, row, texts.dimension);
        // Dimension is already 1 to 8 here, so it says how many columns from Address_B1 onwards
        // must hold positions.
        const int dimension = static_cast<int>(Str_To_Int_Def(grid.Text(row, kPdoDimension), 0));
        if (const std::optional<int> bad = First_Bad_Position(grid, row, kPdoAddressB1, dimension, false))
            return Row_Position_Error(kPrefix, row, texts.addressB1 + *bad);
        // Both grids keep their time in the same column, so only the limit and the text differ.
        if (!Cell_In_Range(grid, row, texts.timeColumn, 0, texts.timeLimit)) return Row_Error(kPrefix, row, texts.time);
    }
    return std::nullopt;
}

}  // namespace

TableSchema PDO_Schema() {
    GridSchema receive = Pdo_Grid("Receive_PDO", 2714, 2717, 2743);
    receive.columns.push_back(TextColumn(2727, "TimeOut", 70, 2753, kLightYellow));
    receive.columns.push_back(TextColumn(2728, "Mnemonic", 150, 2754));
    GridSchema transmit = Pdo_Grid("Transmit_PDO", 2715, 2730, 2755);
    transmit.columns.push_back(TextColumn(2740, "Send_Time", 75, 2765, kLightYellow));
    transmit.columns.push_back(FlagColumn(2741, "On_Change", 70, 2766, kLightYellow));
    transmit.columns.push_back(TextColumn(2742, "Mnemonic", 150, 2767));
    return TableSchema{
        .root = "PDO_CANopen", .version = "1.000", .deleteConfirmText = 2791, .grids = {receive, transmit}};
}

std::optional<Message> PDO_Check(const TableData& table) {
    if (auto failure = Check_Grid(table.Grid(kReceivePdo), {2769, 2770, 2771, 2779, kPdoTimeOutLimit, kPdoTimeOut}))
        return failure;
    // The transmit grid is checked only when the receive grid passed.
    return Check_Grid(table.Grid(kTransmitPdo), {2780, 2781, 2782, 2790, kPdoSendTimeLimit, kPdoSendTime});
}

}  // namespace cs
