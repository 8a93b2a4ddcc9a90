// The largest family tables, full: resetting the table (as each showing does), reading its file, writing it,
// and, for scale, pugixml alone parsing the same file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>
#include <pugixml.hpp>

#include "bench_folder.h"
#include "full_bacnet_slave.h"
#include "family/knx_access_table.h"
#include "family/mqtt_set_topic_table.h"
#include "foundation/xml_file.h"
#include "tables/table_file.h"

namespace {

using cs::TableData;

// A full table of one window and its file, written once into a temporary folder.
struct FullTable {
    TableData table;
    std::filesystem::path file;
};

using cs::bench::Bench_Folder;

FullTable Make_Full(const char* fileName, TableData table, const std::function<void(cs::GridData&, int row)>& fill) {
    for (cs::GridData& grid : table.grids)
        for (int row = 1; row <= grid.Data_Rows(); ++row) fill(grid, row);
    FullTable full{std::move(table), Bench_Folder() / fileName};
    cs::Write_Table(full.table, full.file);
    return full;
}

const FullTable& BACnet_Slave() {
    static const FullTable full =
        Make_Full("BACnet_Slave_SetAccess.xml", cs::bench::Full_BACnet_Slave_Table(), [](cs::GridData&, int) {});
    return full;
}

// KNX: 1024 rules, every cell filled.
void Fill_KNX_Row(cs::GridData& grid, int row) {
    const std::string source = "1.1." + std::to_string(row % 255 + 1);
    const std::string destination = "1/2/" + std::to_string(row % 256);
    const std::vector<std::string> texts{"Y",
                                         source,
                                         destination,
                                         "Write",
                                         "Low",
                                         "2 Byte",
                                         "N",
                                         "N",
                                         "N",
                                         "Y",
                                         "N",
                                         "1000",
                                         std::to_string(row % 1436),
                                         "No",
                                         "2",
                                         "rule " + std::to_string(row)};
    for (int col = 1; col <= static_cast<int>(texts.size()); ++col) grid.Set_Text(row, col, texts[col - 1]);
}

const FullTable& KNX_Access() {
    static const FullTable full = Make_Full("KNX_SetAccess.xml", TableData(cs::KNX_Access_Schema()), Fill_KNX_Row);
    return full;
}

// MQTT: 1024 topics on each page, every stored cell filled.
std::string Mqtt_Cell(const std::string& attribute, int row) {
    if (attribute == "Topic") return "plant/line" + std::to_string(row % 8) + "/sensor" + std::to_string(row);
    if (attribute == "QoS") return "1";
    if (attribute == "DataType") return "Integer";
    if (attribute == "Dimension") return "2";
    if (attribute == "Position") return std::to_string(row % 1436);
    if (attribute == "IPAddress") return "192.168.1.10";
    if (attribute == "Port") return "1883";
    if (attribute == "EthType") return "ETH1";
    if (attribute == "Template") return "{\"value\": %VALUE%, \"at\": \"%TIMESTAMP%\"}";
    if (attribute == "Time") return "1000";
    if (attribute == "Mnemonic") return "topic " + std::to_string(row);
    return "N";  // the flags
}

const FullTable& MQTT_Set_Topic() {
    static const FullTable full =
        Make_Full("MQTT_Set_Topic.xml", TableData(cs::MQTT_Set_Topic_Schema()), [](cs::GridData& grid, int row) {
            for (int col = 1; col < grid.Column_Count(); ++col)
                if (!grid.Column(col).attribute.empty())
                    grid.Set_Text(row, col, Mqtt_Cell(grid.Column(col).attribute, row));
        });
    return full;
}

void BM_Reset(benchmark::State& state, const FullTable& (*full)()) {
    TableData table = full().table;
    for (auto _ : state) {
        table.Reset();
        benchmark::ClobberMemory();
    }
}

void BM_Load(benchmark::State& state, const FullTable& (*full)()) {
    TableData table = full().table;
    for (auto _ : state) {
        cs::Read_Table(table, full().file);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(full().file)));
}

void BM_Save(benchmark::State& state, const FullTable& (*full)()) {
    const std::filesystem::path file = full().file.string() + ".saved";
    for (auto _ : state) cs::Write_Table(full().table, file);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

// The engine's own part of saving: the file's text, without writing and flushing it.
void BM_Save_Text(benchmark::State& state, const FullTable& (*full)()) {
    for (auto _ : state) benchmark::DoNotOptimize(cs::Table_To_Xml(full().table));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(full().file)));
}

void BM_PugixmlParse(benchmark::State& state, const FullTable& (*full)()) {
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(full().file.c_str(), cs::kXmlParseFlags)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(full().file)));
}

}  // namespace

// One line per table and measure; further tables add theirs below.
BENCHMARK_CAPTURE(BM_Reset, BACnetSlave2000, BACnet_Slave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, BACnetSlave2000, BACnet_Slave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, BACnetSlave2000, BACnet_Slave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save_Text, BACnetSlave2000, BACnet_Slave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, BACnetSlave2000, BACnet_Slave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reset, KNX1024, KNX_Access)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, KNX1024, KNX_Access)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, KNX1024, KNX_Access)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save_Text, KNX1024, KNX_Access)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, KNX1024, KNX_Access)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reset, MQTT1024, MQTT_Set_Topic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, MQTT1024, MQTT_Set_Topic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, MQTT1024, MQTT_Set_Topic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save_Text, MQTT1024, MQTT_Set_Topic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, MQTT1024, MQTT_Set_Topic)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Buffers of a few hundred kilobytes (the file, the parsed document) would otherwise come from fresh
    // mappings or from the heap depending on what ran before, which moves the figures here by up to twice;
    // pinned to the heap, every measure and the parse beside it see the same steady state.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    return cs::bench::Run_Benchmarks(argc, argv);
}
