// The first showing of each window that is made on first use, next to a bare dialog with as many widgets,
// and the configurator's whole start-up as the ceiling, all in one run and in processor time (the machine
// is shared). Each sample makes a fresh window, shows it and lets it settle (exposed, laid out, painted);
// destroying it is outside the time. The bare twin counts the window's widgets at run time and shows a plain
// QDialog with that many labels and line edits. The whole start-up is timed in fresh child processes before
// this one makes its application object, as a user's start is. The table at the end gives each window's
// ratios to the twin and to the start-up.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/tfabout.h"
#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "app/tfsoftoptions.h"
#include "bench_folder.h"
#include "child_start.h"
#include "comm/tfpargen.h"
#include "family/tfbacnetslavesetaccess.h"
#include "foundation/qt/dialogs.h"
#include "foundation/shared_state.h"
#include "full_bacnet_slave.h"
#include "tables/table_file.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "update/tfboot.h"

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(cs::SharedState&)>;

struct Subject {
    const char* name;
    WindowMaker make;
};

template <class Window>
WindowMaker Maker() {
    return [](cs::SharedState& state) { return std::make_unique<Window>(state); };
}

// The update window as step 5 shows it: over Ethernet.
std::unique_ptr<QWidget> Make_Boot(cs::SharedState& state) {
    auto window = std::make_unique<cs::TFBoot>(state);
    window->Form_Type = cs::TFBoot::FormType::Ethernet;
    return window;
}

const std::vector<Subject>& Subjects() {
    static const std::vector<Subject> subjects{
        {"TFNew_Project", Maker<cs::TFNew_Project>()},
        {"TFOpenConf", Maker<cs::TFOpenConf>()},
        {"TFParGen", Maker<cs::TFParGen>()},
        {"TFIEC61850_Variables", Maker<cs::TFIEC61850_Variables>()},
        {"TFTLS_Server_Known_Cert", Maker<cs::TFTLS_Server_Known_Cert>()},
        {"TFBoot", Make_Boot},
        {"TFSoftOptions", Maker<cs::TFSoftOptions>()},
        {"TFAbout", Maker<cs::TFAbout>()},
        {"TFBACnetSlaveSetAccess_2x2000", Maker<cs::TFBACnetSlaveSetAccess>()},
    };
    return subjects;
}

// What the windows share: the English texts and an open project whose BACnet slave table is full.
cs::SharedState& State() {
    static cs::SharedState state = [] {
        cs::SharedState made;
        made.Text_Table.Load_Default_Texts();
        made.Set_Program_Folder(cs::bench::Bench_Folder() / "program");
        std::filesystem::create_directories(made.Projects_Path / "Plant");
        made.Project_Name = "Plant";
        made.Project_Path = made.Projects_Path / "Plant";
        made.Set_Files();
        cs::Write_Table(cs::bench::Full_BACnet_Slave_Table(), made.Files.In("BACnet_Slave_SetAccess.xml"));
        return made;
    }();
    return state;
}

// Shows the window and returns once the system has exposed it and the events it caused (layout, paint)
// are handled.
void Show_And_Settle(QWidget& window) {
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
    QApplication::processEvents();
}

void BM_First_Show(benchmark::State& state, const WindowMaker& make) {
    for (auto _ : state) {
        const double begin = cs::bench::Cpu_Seconds();
        std::unique_ptr<QWidget> window = make(State());
        Show_And_Settle(*window);
        state.SetIterationTime(cs::bench::Cpu_Seconds() - begin);
        window.reset();  // hides it and destroys it, outside the time
    }
}

struct Shape {
    QSize size;
    int widgets = 0;
};

// The window's size and widget count once shown, counted on a window of its own (not timed).
Shape Shape_Of(const WindowMaker& make) {
    std::unique_ptr<QWidget> window = make(State());
    Show_And_Settle(*window);
    return Shape{window->size(), static_cast<int>(window->findChildren<QWidget*>().size())};
}

void BM_Bare_Twin(benchmark::State& state, const WindowMaker& make) {
    const Shape shape = Shape_Of(make);
    state.counters["widgets"] = shape.widgets;
    constexpr int kCellWidth = 120, kCellHeight = 24;
    const int perColumn = std::max(1, shape.size.height() / kCellHeight);
    for (auto _ : state) {
        const double begin = cs::bench::Cpu_Seconds();
        auto twin = std::make_unique<QDialog>();
        twin->resize(shape.size);
        for (int i = 0; i < shape.widgets; ++i) {
            QWidget* child = i % 2 ? static_cast<QWidget*>(new QLineEdit(QStringLiteral("0"), twin.get()))
                                   : new QLabel(QStringLiteral("Label %1").arg(i), twin.get());
            child->setGeometry((i / perColumn) * kCellWidth % std::max(kCellWidth, shape.size.width()),
                               (i % perColumn) * kCellHeight, kCellWidth - 4, kCellHeight - 2);
        }
        Show_And_Settle(*twin);
        state.SetIterationTime(cs::bench::Cpu_Seconds() - begin);
        twin.reset();
    }
}

// Main window creation (folders, settings, language, every control) to its first showing, in this process:
// the start-up's own part, without the application object and what a process sets up once.
void BM_Main_Window_Own_Part(benchmark::State& state) {
    const std::filesystem::path program = cs::bench::Bench_Folder() / "startup";
    for (auto _ : state) {
        const double begin = cs::bench::Cpu_Seconds();
        auto shared = std::make_unique<cs::SharedState>();
        auto window = std::make_unique<cs::TFMontavoreFirmWare>(*shared, program);
        Show_And_Settle(*window);
        state.SetIterationTime(cs::bench::Cpu_Seconds() - begin);
        window.reset();
    }
}

constexpr const char* kMainWindowPart = "Main_Window_Own_Part";

// The configurator's whole start in a fresh process (application object, fonts, main window shown and
// settled, then closed as quitting does): the median of five starts, in processor time.
double Whole_Startup_Median() {
    const std::filesystem::path program = cs::bench::Bench_Folder() / "whole-startup";
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        const double seconds = cs::bench::Time_Start_In_Child(
            [&program] {
                int argc = 1;
                char name[] = "window_bench";
                char* argv[] = {name, nullptr};
                cs::Application app(argc, argv);
                cs::Dialogs::Set_Scripted(true);
                cs::SharedState shared;
                cs::TFMontavoreFirmWare window(shared, program);
                Show_And_Settle(window);
                window.close();
            },
            cs::bench::Cpu_Seconds);
        if (seconds > 0) samples.push_back(seconds * 1e3);
    }
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(double wholeStartup) : wholeStartup_(wholeStartup) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Goal: a first showing within 3x its bare twin and within the whole start-up.
    void Print_Ratios() const {
        const double startup = wholeStartup_;
        std::printf("\n%-32s %10s %10s %8s %10s\n", "window (median, ms)", "first show", "bare twin", "x twin",
                    "x start-up");
        for (const Subject& subject : Subjects()) {
            const double show = Median(std::string("First_Show/") + subject.name);
            const double twin = Median(std::string("Bare_Twin/") + subject.name);
            if (show <= 0 || twin <= 0) continue;
            std::printf("%-32s %10.2f %10.2f %8.2f %10.2f%s\n", subject.name, show, twin, show / twin,
                        startup > 0 ? show / startup : 0.0,
                        show <= 3 * twin && (startup <= 0 || show <= startup) ? "" : "  (over the goal)");
        }
        if (startup > 0) std::printf("%-32s %10.2f\n", "whole start-up, fresh process", startup);
        if (Median(kMainWindowPart) > 0)
            std::printf("%-32s %10.2f\n", "main window's own part", Median(kMainWindowPart));
    }

private:
    double Median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0 : found->second;
    }
    double wholeStartup_ = 0;
    std::map<std::string, double> medians_;  // by benchmark name
};

void Register() {
    const auto configure = [](benchmark::internal::Benchmark* bench) {
        bench->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (const Subject& subject : Subjects()) {
        configure(benchmark::RegisterBenchmark((std::string("First_Show/") + subject.name).c_str(),
                                               [make = subject.make](benchmark::State& s) { BM_First_Show(s, make); }));
        configure(benchmark::RegisterBenchmark((std::string("Bare_Twin/") + subject.name).c_str(),
                                               [make = subject.make](benchmark::State& s) { BM_Bare_Twin(s, make); }));
    }
    configure(benchmark::RegisterBenchmark(kMainWindowPart, BM_Main_Window_Own_Part));
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const double wholeStartup = Whole_Startup_Median();  // before this process sets up Qt
    cs::Application app(argc, argv);
    cs::Dialogs::Set_Scripted(true);
    {
        // What a process sets up once, at its first text (the fonts), is not part of any window's showing.
        QLabel first(QStringLiteral("CS40518"));
        Show_And_Settle(first);
    }
    Register();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(wholeStartup);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print_Ratios();
    benchmark::Shutdown();
    std::filesystem::remove_all(cs::bench::Bench_Folder());
    return 0;
}
