// report PROJECT_DIR OUT.pdf in cs40518-cli: runs cs40518-cli-report, which lies beside it, in this
// process's place (same arguments, streams and exit code), so that only this command loads Qt.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <unistd.h>

#include "cli/commands.h"
#include "foundation/path_text.h"
#include "foundation/shared_state.h"

namespace cs::cli {

int Run_Report_Program(CliContext& context, const std::vector<std::string>& args) {
    const std::filesystem::path program = Executable_Folder() / "cs40518-cli-report";
    std::vector<std::string> all = {Utf8_From_Path(program), "--prog-dir", Utf8_From_Path(context.state.Prog_Path)};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    context.out.flush();
    context.err.flush();
    ::execv(program.c_str(), argv.data());
    context.err << "Cannot start " << Utf8_From_Path(program) << ": " << std::strerror(errno) << "\n";
    return kExitBadInput;
}

}  // namespace cs::cli
