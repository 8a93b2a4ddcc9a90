// Start-up cost of the configurator next to a bare Qt application that shows one empty window.
// Each sample is a program start as the user sees it: a fresh child process creates the application
// object and the window (for the configurator: folders, settings, language, all its controls), shows
// it and quits; the child times that itself, in-process, and reports the time. A fresh process per
// sample keeps what Qt and the system set up once per process (plugins, the font configuration) in
// the measurement, as in a real start. The ratios of the medians are printed at the end.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "app/application.h"
#include "app/main_window.h"
#include "child_start.h"
#include "foundation/qt/dialogs.h"

namespace {

int qtArgc = 1;
char qtProgram[] = "startup_bench";
char* qtArgv[] = {qtProgram, nullptr};

std::filesystem::path Program_Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cs40518-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

void Run_Starts(benchmark::State& state, const std::function<void()>& start) {
    for (auto _ : state) {
        const double seconds = cs::bench::Time_Start_In_Child(start);
        if (seconds < 0) {
            state.SkipWithError("the child process did not report");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_Bare_Qt_Window(benchmark::State& state) {
    Run_Starts(state, [] {
        QApplication app(qtArgc, qtArgv);
        QWidget window;
        window.resize(694, 440);
        window.show();
        QApplication::processEvents();
        window.close();
    });
}
BENCHMARK(BM_Bare_Qt_Window)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same bare window with one line of text: the first text of a process sets up the fonts, which
// every window that shows text pays and an empty window never does.
void BM_Bare_Qt_Window_With_Label(benchmark::State& state) {
    Run_Starts(state, [] {
        QApplication app(qtArgc, qtArgv);
        QWidget window;
        window.resize(694, 440);
        QLabel label(QStringLiteral("CS40518"), &window);
        window.show();
        QApplication::processEvents();
        window.close();
    });
}
BENCHMARK(BM_Bare_Qt_Window_With_Label)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Configurator_Startup(benchmark::State& state) {
    Run_Starts(state, [] {
        cs::Application app(qtArgc, qtArgv);
        cs::Dialogs::Set_Scripted(true);
        cs::SharedState shared;
        cs::TFMontavoreFirmWare window(shared, Program_Folder());
        window.show();
        QApplication::processEvents();
        window.close();  // saves the settings, as quitting does
    });
}
BENCHMARK(BM_Configurator_Startup)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Configurator_Startup_All_Windows(benchmark::State& state) {
    // The same with every window created up front instead of on first use.
    Run_Starts(state, [] {
        cs::Application app(qtArgc, qtArgv);
        cs::Dialogs::Set_Scripted(true);
        cs::SharedState shared;
        cs::TFMontavoreFirmWare window(shared, Program_Folder());
        window.Windows().Create_All();
        window.show();
        QApplication::processEvents();
        window.close();
    });
}
BENCHMARK(BM_Configurator_Startup_All_Windows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Starts vary from one to the next; the ratios use the median of the repetitions.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string name = run.benchmark_name();
                times_[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const char* reference : {"BM_Bare_Qt_Window", "BM_Bare_Qt_Window_With_Label"})
            for (const char* name : {"BM_Configurator_Startup", "BM_Configurator_Startup_All_Windows"})
                if (times_.count(reference) && times_.count(name) && times_.at(reference) > 0)
                    std::cout << name << " / " << reference << " = " << times_.at(name) / times_.at(reference) << "\n";
    }

private:
    std::map<std::string, double> times_;  // by benchmark name without its arguments
};

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    std::error_code ignored;
    std::filesystem::remove_all(Program_Folder(), ignored);
    return 0;
}
