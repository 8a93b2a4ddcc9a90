#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/path_text.h"
#include "foundation/shared_state.h"
#include "image/banks.h"

namespace cs::cli {

// What every command gets: the program's shared state (program folder set, English texts loaded) and
// the streams to write to.
struct CliContext {
    SharedState state;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the command ran and found a fault (invalid data, failed step)
inline constexpr int kExitBadInput = 2;  // unreadable or ill-formed input, wrong arguments

// True when the project folder exists; otherwise tells the user and the command exits with kExitBadInput.
// A folder the system cannot even look at (a path longer than it allows, a folder that may not be
// entered) is reported with the system's reason, not as a missing one.
inline bool Check_Project_Folder(CliContext& context, const std::filesystem::path& project) {
    std::error_code error;
    if (std::filesystem::is_directory(project, error)) return true;
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        context.err << "Cannot use the project folder " << Utf8_From_Path(project) << ": " << error.message() << "\n";
    else
        context.err << "No project folder " << Utf8_From_Path(project) << "\n";
    return false;
}

// How compile and update treat a project before its banks are written.
struct CompileFlags {
    bool noCheck = false;   // skip the checks of `validate` (the compiler's own reading rules alone)
    bool defaults = false;  // compile a project that holds none of the three files
};
// Runs the checks, compiles the banks and writes them; kExitOk, or the exit code after saying why.
int Compile_For_Device(CliContext& context, const std::filesystem::path& project, const CompileFlags& flags,
                       CompiledBanks& banks);
// The project folder as the program keeps it: absolute, without a closing separator.
inline std::filesystem::path Project_Folder(const std::filesystem::path& given) {
    std::filesystem::path folder = std::filesystem::absolute(given).lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path()) folder = folder.parent_path();
    return folder;
}

// One function per command, over the core libraries.
int Run_Texts(CliContext& context, const std::vector<std::string>& args);
int Run_Validate(CliContext& context, const std::vector<std::string>& args);
int Run_Compile(CliContext& context, const std::vector<std::string>& args);
int Run_Dump(CliContext& context, const std::vector<std::string>& args);
int Run_Update(CliContext& context, const std::vector<std::string>& args);
int Run_Certs(CliContext& context, const std::vector<std::string>& args);
int Run_Map(CliContext& context, const std::vector<std::string>& args);
int Run_Export(CliContext& context, const std::vector<std::string>& args);
int Run_Import(CliContext& context, const std::vector<std::string>& args);
// The report: Run_Report in the program cs40518-cli-report, which Run_Report_Program runs in its place.
int Run_Report(CliContext& context, const std::vector<std::string>& args);
int Run_Report_Program(CliContext& context, const std::vector<std::string>& args);

}  // namespace cs::cli
