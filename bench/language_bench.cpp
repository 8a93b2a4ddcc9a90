// A language file of all 4100 texts: reading it into the table, and the whole Load_Language a language
// switch runs (English first, then the file), next to merely loading the English texts.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/lang_file.h"
#include "foundation/shared_state.h"

namespace {

// A program folder whose LANGUAGE folder holds Full.lng: every number, each text changed.
const cs::SharedState& Prepared_State() {
    static cs::SharedState state = [] {
        cs::SharedState prepared;
        std::string pattern = (std::filesystem::temp_directory_path() / "cs40518-lang-XXXXXX").string();
        prepared.Set_Program_Folder(::mkdtemp(pattern.data()));
        std::filesystem::create_directories(prepared.Language_Path);
        cs::TextTable english;
        english.Load_Default_Texts();
        std::ofstream file(prepared.Language_Path / "Full.lng", std::ios::binary);
        file << "\xEF\xBB\xBF";
        for (int n = 0; n < english.Count(); ++n) file << cs::Lang_File_Line(n, english[n] + " (tradotto)") << "\r\n";
        prepared.Language = "Full";
        return prepared;
    }();
    return state;
}

void BM_Load_Default_Texts(benchmark::State& state) {
    cs::TextTable table;
    for (auto _ : state) {
        table.Load_Default_Texts();
        benchmark::DoNotOptimize(table[4099]);
    }
}
BENCHMARK(BM_Load_Default_Texts)->Unit(benchmark::kMicrosecond);

void BM_Read_Lang_File_4100_Lines(benchmark::State& state) {
    const cs::SharedState& prepared = Prepared_State();
    cs::TextTable table;
    table.Load_Default_Texts();
    for (auto _ : state) benchmark::DoNotOptimize(cs::Read_Lang_File(table, prepared.Language_Path / "Full.lng"));
}
BENCHMARK(BM_Read_Lang_File_4100_Lines)->Unit(benchmark::kMicrosecond);

void BM_Load_Language(benchmark::State& state) {
    cs::SharedState shared = Prepared_State();
    for (auto _ : state) {
        cs::Load_Language(shared);
        benchmark::DoNotOptimize(shared.Text_Table[4099]);
    }
}
BENCHMARK(BM_Load_Language)->Unit(benchmark::kMicrosecond);

}  // namespace
