// The DeviceNet offsets (DNETM_DefOff.xml) of a network of 64 slaves that each send and receive 65535
// bytes: checking them as validate does, next to pugixml alone parsing the same file; an offsets file of
// 100000 nodes the same way; and the heap one such slave takes when every byte is held (as a plain vector)
// next to when only the filled bytes are; and saving the large network's offsets, a row per byte.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bench_folder.h"
#include "family/dnet_offset_table.h"
#include "foundation/xml_file.h"

namespace {

constexpr int kSlaves = 64;
constexpr int kBytesPerSlave = 65535;
constexpr int kFilledPerSlave = 16;
constexpr int kManyNodes = 100000;

using cs::bench::Bench_Folder;

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The network file (about 3 KB) and an offsets file naming a few bytes of every slave.
cs::SharedState Network_In(const std::filesystem::path& folder) {
    cs::SharedState state;
    state.Files = cs::Make_Project_Files(folder);
    std::string network = "<DNET_Net>";
    std::string offsets = "<Define_Offset>";
    for (int id = 0; id < kSlaves; ++id) {
        network += "<row ID=\"" + std::to_string(id) + "\" NB_IN=\"65535\" NB_OUT=\"65535\" Mnemonic=\"\"/>";
        offsets += "<Nodo_DNET ID=\"" + std::to_string(id) + "\"><ByteIN>";
        for (int byte = 0; byte < kFilledPerSlave; ++byte)
            offsets += "<row Offset=\"" + std::to_string((id * kFilledPerSlave + byte) % 1438) + "\" Mnemonic=\"m\"/>";
        offsets += "</ByteIN><ByteOUT/></Nodo_DNET>";
    }
    Write(state.Files.In(cs::DNETM_Net_File), network + "</DNET_Net>");
    Write(state.Files.In(cs::DNETM_DefOff_File), offsets + "</Define_Offset>");
    return state;
}

cs::SharedState Large_Network() { return Network_In(Bench_Folder()); }

// The same network with an offsets file of many nodes that name no slave of it.
cs::SharedState Many_Nodes() {
    const std::filesystem::path folder = Bench_Folder() / "many_nodes";
    std::filesystem::create_directories(folder);
    cs::SharedState state = Network_In(folder);
    std::string offsets = "<Define_Offset>";
    for (int node = 0; node < kManyNodes; ++node)
        offsets += "<Nodo_DNET ID=\"" + std::to_string(node + 100) +
                   "\"><ByteIN><row Offset=\"\" Mnemonic=\"\"/></ByteIN><ByteOUT/></Nodo_DNET>";
    Write(state.Files.In(cs::DNETM_DefOff_File), offsets + "</Define_Offset>");
    return state;
}

void BM_Check(benchmark::State& state, cs::SharedState (*make)()) {
    const cs::SharedState project = make();
    const std::filesystem::path file = project.Files.In(cs::DNETM_DefOff_File);
    for (auto _ : state) benchmark::DoNotOptimize(cs::Check_Def_Offset_File(project, file));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

void BM_PugixmlParse(benchmark::State& state, cs::SharedState (*make)()) {
    const cs::SharedState project = make();
    const std::filesystem::path file = project.Files.In(cs::DNETM_DefOff_File);
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str(), cs::kXmlParseFlags)) state.SkipWithError("parse");
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

// Saving the offsets of the large network, every row written (the file holds a row per byte), next to
// building one document of every row and saving that. Run each alone to compare their peak memory.
cs::DefOffsetTable Large_Table() {
    std::vector<cs::DNetSlave> slaves;
    for (int id = 0; id < kSlaves; ++id) slaves.push_back({std::to_string(id), kBytesPerSlave, kBytesPerSlave, ""});
    return cs::Empty_Def_Offset(slaves);
}

void BM_SaveLargeNetwork(benchmark::State& state) {
    const cs::DefOffsetTable table = Large_Table();
    for (auto _ : state) cs::Write_Def_Offset(table, Bench_Folder() / "saved.xml");
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(Bench_Folder() / "saved.xml")));
}

void BM_SaveLargeNetworkAsOneDocument(benchmark::State& state) {
    const cs::DefOffsetTable table = Large_Table();
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("Define_Offset");
        doc.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
        for (const cs::DNetNodeOffsets& node : table) {
            pugi::xml_node element = root.append_child("Nodo_DNET");
            element.append_attribute("ID").set_value(node.slave.id.c_str());
            for (const auto& [name, bytes] : {std::pair{"ByteIN", &node.byteIn}, std::pair{"ByteOUT", &node.byteOut}}) {
                pugi::xml_node parent = element.append_child(name);
                for (size_t index = 0; index < bytes->size(); ++index) {
                    pugi::xml_node row = parent.append_child("row");
                    row.append_attribute("Offset").set_value((*bytes)[index].offset.c_str());
                    row.append_attribute("Mnemonic").set_value((*bytes)[index].mnemonic.c_str());
                }
            }
        }
        cs::Save_Xml_Atomically(doc, Bench_Folder() / "saved_document.xml");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(Bench_Folder() / "saved_document.xml")));
}

size_t Heap_In_Use() { return mallinfo2().uordblks; }

// Heap held by one slave's two directions, every byte held: what the table took per slave before.
void BM_SlaveHeap_EveryByte(benchmark::State& state) {
    for (auto _ : state) {
        const size_t before = Heap_In_Use();
        std::vector<cs::DNetByte> in(kBytesPerSlave), out(kBytesPerSlave);
        for (int byte = 0; byte < kFilledPerSlave; ++byte) in[static_cast<size_t>(byte)] = {"1", "m"};
        state.counters["heap_bytes"] = static_cast<double>(Heap_In_Use() - before);
        benchmark::DoNotOptimize(in.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_SlaveHeap_FilledBytes(benchmark::State& state) {
    for (auto _ : state) {
        const size_t before = Heap_In_Use();
        cs::DNetBytes in(kBytesPerSlave), out(kBytesPerSlave);
        for (int byte = 0; byte < kFilledPerSlave; ++byte) in.Set(static_cast<size_t>(byte), {"1", "m"});
        state.counters["heap_bytes"] = static_cast<double>(Heap_In_Use() - before);
        benchmark::DoNotOptimize(&in);
        benchmark::DoNotOptimize(&out);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Check, LargeNetwork, Large_Network)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, LargeNetwork, Large_Network)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Check, ManyNodes, Many_Nodes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PugixmlParse, ManyNodes, Many_Nodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeNetwork)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveLargeNetworkAsOneDocument)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SlaveHeap_EveryByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlaveHeap_FilledBytes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return cs::bench::Run_Benchmarks(argc, argv); }
