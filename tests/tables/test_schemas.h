#pragma once
// Small schemas that exercise what the model's two tables do not: sections, hidden columns, columns that
// are not stored, untrimmed keys, values converted on the way to and from the file.
#include <ostream>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {
// Readable messages in test failures: [929]"3"[941].
inline void PrintTo(const Message& message, std::ostream* out) { *out << Describe(message); }
// A cell as its text, tick and recorded choice: {"a", Y, -1}.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "{\"" << cell.text << "\", " << (cell.checked ? 'Y' : 'N') << ", " << cell.choiceIndex << '}';
}
}  // namespace cs

namespace cs::test {

// Two grids on pages, with sections "In_Read" and "In_Write".
// Read grid: 0 row number, 1 Enable, 2 Key, 3 Topic (hidden, stored as an index into kTopics), 4 Note (not
// stored), 5 Swap (flag), 6 Mnemonic. Write grid: 0 row number, 1 ID (untrimmed key), 2 Mnemonic (hidden);
// delete shifts its visible columns only.
inline const std::vector<std::string> kTopics{"alpha", "beta", "gamma"};

inline TableSchema Two_Grid_Schema(int readRows = 6, int writeRows = 4) {
    GridSchema read{.name = "ACG_In_Read",
                    .section = "In_Read",
                    .page = "TS_In_Read",
                    .pageCaption = 1214,
                    .dataRows = readRows,
                    .keyColumn = 2};
    ColumnSchema topic = Hidden(PickColumn(1242, "Index_Topic", 80, 1253, kTopics));
    topic.recordsChoiceIndex = true;
    topic.toAttribute = [](const GridData& grid, int row) {
        const Cell& cell = grid.At(row, 3);
        const auto& list = grid.Choices(3);
        if (cell.choiceIndex >= 0 && cell.choiceIndex < static_cast<int>(list.size()) &&
            list[cell.choiceIndex] == cell.text)
            return std::to_string(cell.choiceIndex);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == cell.text) return std::to_string(i);
        return std::string("-1");
    };
    topic.fromAttribute = [](GridData& grid, int row, const std::string& value) {
        const auto& list = grid.Choices(3);
        int index = -1;
        try {
            index = std::stoi(value);
        } catch (...) {
        }
        grid.At(row, 3).choiceIndex = index;
        grid.Set_Text(row, 3, index >= 0 && index < static_cast<int>(list.size()) ? list[index] : "");
    };
    read.columns = {RowNumberColumn(1216),
                    EnableColumn(1217, 50, 1243, kLightOrange),
                    TextColumn(1218, "Slave_ID", 60, 1244),
                    topic,
                    TextColumn(1219, "", 60, kNoText),
                    FlagColumn(1226, "Swap", 45, 1252),
                    TextColumn(1227, "Mnemonic", 120, 1254)};

    const GridSchema write{.name = "ACG_In_Write",
                           .section = "In_Write",
                           .page = "TS_In_Write",
                           .pageCaption = 1215,
                           .dataRows = writeRows,
                           .keyColumn = 1,
                           .keyTrimmed = false,
                           .deleteShiftsVisibleOnly = true,
                           .columns = {RowNumberColumn(1228), TextColumn(1230, "ID", 60, 1256),
                                       Hidden(TextColumn(1241, "Mnemonic", 120, 1267))}};

    return TableSchema{.root = "Two_Grids", .version = "1.006", .deleteConfirmText = 1288, .grids = {read, write}};
}

// Puts texts into a row from column 1 on (check boxes with a state of their own tick for "Y").
inline void Fill_Row(GridData& grid, int row, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        if (grid.Column(col).kind == CellKind::CheckState)
            grid.Set_Checked(row, col, texts[i] == "Y");
        else
            grid.Set_Text(row, col, texts[i]);
    }
}

// The row's columns 1..last as texts ("Y"/"N" for boxes with a state of their own).
inline std::vector<std::string> Row_Texts(const GridData& grid, int row) {
    std::vector<std::string> texts;
    for (int col = 1; col < grid.Column_Count(); ++col)
        texts.push_back(grid.Column(col).kind == CellKind::CheckState ? (grid.Checked(row, col) ? "Y" : "N")
                                                                      : grid.Text(row, col));
    return texts;
}

}  // namespace cs::test
