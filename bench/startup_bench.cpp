// Start-up cost, measured in-process: creating the application and the main window (folders, settings,
// language, all its controls), showing it and quitting, next to a bare Qt application showing one
// empty window. The
// ratio of the two is printed at the end.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "app/application.h"
#include "app/main_window.h"
#include "foundation/qt/dialogs.h"

namespace {

std::filesystem::path Program_Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cs40518-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

// Each iteration is a whole run of a program: the application object, the window, showing it, quitting.
int g_argc = 1;
char g_program[] = "startup_bench";
char* g_argv[] = {g_program, nullptr};

void BM_Bare_Qt_Window(benchmark::State& state) {
    for (auto _ : state) {
        QApplication app(g_argc, g_argv);
        QWidget window;
        window.resize(694, 440);
        window.show();
        QApplication::processEvents();
        window.close();
    }
}
BENCHMARK(BM_Bare_Qt_Window)->Unit(benchmark::kMillisecond);

void BM_Configurator_Startup(benchmark::State& state) {
    for (auto _ : state) {
        cs::Application app(g_argc, g_argv);
        cs::SharedState shared;
        cs::TFMontavoreFirmWare window(shared, Program_Folder());
        window.show();
        QApplication::processEvents();
        window.close();  // saves the settings, as quitting does
    }
}
BENCHMARK(BM_Configurator_Startup)->Unit(benchmark::kMillisecond);

void BM_Configurator_Startup_All_Windows(benchmark::State& state) {
    // The same with every window of this model created up front instead of on first use.
    for (auto _ : state) {
        cs::Application app(g_argc, g_argv);
        cs::SharedState shared;
        cs::TFMontavoreFirmWare window(shared, Program_Folder());
        window.Windows().Create_All();
        window.show();
        QApplication::processEvents();
        window.close();
    }
}
BENCHMARK(BM_Configurator_Startup_All_Windows)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        const auto bare = times_.find("BM_Bare_Qt_Window");
        if (bare == times_.end() || bare->second <= 0) return;
        for (const auto& [name, time] : times_)
            if (name != bare->first)
                std::cout << name << " / BM_Bare_Qt_Window = " << time / bare->second << "\n";
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    cs::Dialogs::setScripted(true);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    std::error_code ignored;
    std::filesystem::remove_all(Program_Folder(), ignored);
    return 0;
}
