// The variables window rebuilds the data map after every edit of the grid: the table's text as it would be
// saved, read back as the compiler reads it, then the findings. Measured on a full table (50 rows, some
// overlapping), next to writing the text alone; and the painting of the whole map.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "foundation/shared_state.h"
#include "image/data_map_rows.h"
#include "tables/data_map_picture.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"

namespace {

cs::TableData Full_Table() {
    cs::TableData table(cs::Iec61850_Variables_Schema());
    cs::GridData& grid = table.Grid(0);
    for (int row = 1; row <= grid.Data_Rows(); ++row) {
        const bool bit = row % 5 == 0;
        grid.Set_Text(row, cs::kIecName, "Variable_" + std::to_string(row));
        grid.Set_Text(row, cs::kIecType, bit ? "Digital (Bit)" : row % 2 ? "Float" : "Int");
        grid.Set_Text(row, cs::kIecLength, bit ? "1" : "4");
        grid.Set_Text(row, cs::kIecReadOnly, row % 3 ? "N" : "Y");
        grid.Set_Text(row, cs::kIecPosition, std::to_string(row * 3));  // neighbours overlap by a byte
        grid.Set_Text(row, cs::kIecStartBit, bit ? std::to_string(row % 8) : "");
        grid.Set_Text(row, cs::kIecConversion, "None");
        grid.Set_Text(row, cs::kIecMultiplicationFactor, "None");
    }
    return table;
}

void BM_TableTextOnly(benchmark::State& state) {
    const cs::TableData table = Full_Table();
    for (auto _ : state) benchmark::DoNotOptimize(cs::Table_To_Xml(table));
}
BENCHMARK(BM_TableTextOnly);

void BM_DataMapRefresh(benchmark::State& state) {
    const cs::TableData table = Full_Table();
    for (auto _ : state) benchmark::DoNotOptimize(cs::Data_Map_Of_Text(cs::Table_To_Xml(table)));
}
BENCHMARK(BM_DataMapRefresh);

void BM_DataMapPaint(benchmark::State& state) {
    const cs::DataMap map = cs::Data_Map_Of_Text(cs::Table_To_Xml(Full_Table()));
    cs::SharedState shared;
    shared.Text_Table.Load_Default_Texts();
    const cs::DataMapTexts texts = cs::Data_Map_Texts(shared);
    QImage image(cs::DataMapGeometry(map).Size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        cs::Paint_Data_Map(painter, map, texts);
    }
}
BENCHMARK(BM_DataMapPaint);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
