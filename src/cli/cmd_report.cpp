// report PROJECT_DIR OUT.pdf: the commissioning report of a project, as the main window's "Report…" writes
// it. The only command that needs Qt: it lives in the program cs40518-cli-report, which cs40518-cli runs
// in its place, so the other commands start without loading Qt. A GUI application on the offscreen
// platform gives the PDF writer its fonts without a display.
#include <QGuiApplication>
#include <cstdio>
#include <ctime>
#include <ostream>

#include "app/commissioning_report.h"
#include "app/report_pdf.h"
#include "cli/commands.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"

namespace cs::cli {

int Run_Report(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 2) {
        context.err << "usage: cs40518-cli report PROJECT_DIR OUT.pdf\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = Path_From_Utf8(args[0]);
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    SharedState& state = context.state;
    state.Project_Path = Project_Folder(project);
    state.Project_Name = Utf8_From_Path(state.Project_Path.filename());
    state.Set_Files();

    // Qt's notes about the headless session (no runtime folder, no display) are not the user's concern.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    static int argc = 3;
    static char name[] = "cs40518-cli", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    const QGuiApplication application(argc, argv);

    // Project files that are not well-formed are bad input, reported by the caller.
    const CommissioningReport report = Build_Commissioning_Report(
        state, Report_Date_Now(), Tls_Certificate_Inspector(state.Text_Table, std::time(nullptr)));
    const QImage dataMap = Report_Data_Map(state);
    try {
        Write_Report_Pdf(report, Path_From_Utf8(args[1]), dataMap);
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    context.out << args[1] << "\n";
    return kExitOk;
}

}  // namespace cs::cli
