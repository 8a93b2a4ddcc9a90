// cs40518-cli: the configurator's core without windows, for scripts and version control.
#include <array>
#include <filesystem>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "foundation/console.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"

namespace {

// One entry of the command table: the name matched exactly against the first argument, the
// function that runs it with the remaining arguments, and its line in the usage text.
struct Command {
    const char* name;
    int (*run)(cs::cli::CliContext&, const std::vector<std::string>&);
    const char* usage;
};

// The order here is the order of the usage listing; main searches it front to back and runs the
// first entry whose name equals the command.
constexpr std::array kCommands = {
    Command{"texts", cs::cli::Run_Texts, "texts [--language FILE]     print the text table as a language file"},
    Command{"validate", cs::cli::Run_Validate,
            "validate PROJECT_DIR        check the project's files as the windows do before saving"},
    Command{
        "compile", cs::cli::Run_Compile,
        "compile PROJECT_DIR [--no-check] [--defaults]  check the project as validate does, then write its bin/bank1.bin and bin/bank2.bin"},
    Command{
        "certs", cs::cli::Run_Certs,
        "certs PROJECT_DIR [--json]  report the TLS key and certificates: what they are, whether they fit, their expiry"},
    Command{"dump", cs::cli::Run_Dump, "dump FILE                   print a bank file field by field"},
    Command{
        "map", cs::cli::Run_Map,
        "map PROJECT_DIR [--json]    show which variable holds which byte of the data array, overlaps and overruns"},
    Command{
        "update", cs::cli::Run_Update,
        "update PROJECT_DIR --ip ADDR [--option firmware+configuration|firmware|configuration] [--no-read-back] [--dry-run] [--defaults]  update the device"},
    Command{"export", cs::cli::Run_Export,
            "export PROJECT_DIR TABLE [--section NAME] [--separator ,|;|tab]  print one table as CSV"},
    Command{"import", cs::cli::Run_Import,
            "import PROJECT_DIR TABLE FILE.csv [--section NAME]  replace one table's rows with a CSV file's, checked"},
    Command{"report", cs::cli::Run_Report_Program,
            "report PROJECT_DIR OUT.pdf   write the project's commissioning report"},
};

// Lists every command's usage line and returns the bad-input exit code, even when the user asked
// for help.
int Usage(std::ostream& out) {
    out << "usage: cs40518-cli [--prog-dir DIR] COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& command : kCommands) out << "  " << command.usage << "\n";
    return cs::cli::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    cs::Show_Utf8_In_Console();
    std::vector<std::string> args = cs::Program_Arguments(argc, argv);
    std::filesystem::path progDir = cs::Executable_Folder();
    // --prog-dir is recognised only as the very first argument pair. It is made absolute against
    // the current folder and then removed, so the command name is args[0] afterwards.
    if (args.size() >= 2 && args[0] == "--prog-dir") {
        progDir = std::filesystem::absolute(cs::Path_From_Utf8(args[1]));
        args.erase(args.begin(), args.begin() + 2);
    }
    // Help goes to stdout when asked for, and usage goes to stderr when no command was given.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") return Usage(args.empty() ? std::cerr : std::cout);

    // The shared state starts default-constructed. It gets the program folder and default texts
    // before any command runs, so every message rendered through Text_Table has its texts.
    cs::cli::CliContext context{{}, std::cout, std::cerr};
    context.state.Set_Program_Folder(progDir);
    context.state.Text_Table.Load_Default_Texts();
    for (const Command& command : kCommands) {
        if (args[0] != command.name) continue;
        // Every exception leaving a command becomes a message on stderr and the bad-input exit
        // code, so a failing command never ends the program with an uncaught exception.
        try {
            return command.run(context, std::vector<std::string>(args.begin() + 1, args.end()));
        } catch (const cs::UserError& error) {
            std::cerr << error.what() << "\n";
            return cs::cli::kExitBadInput;
        } catch (const std::bad_alloc&) {
            std::cerr << "Out of memory: the input is too large for this computer\n";
            return cs::cli::kExitBadInput;
        } catch (const std::exception& error) {
            std::cerr << "Unexpected error: " << error.what() << "\n";
            return cs::cli::kExitBadInput;
        } catch (...) {
            std::cerr << "Unexpected error\n";
            return cs::cli::kExitBadInput;
        }
    }
    std::cerr << "unknown command: " << args[0] << "\n";
    return Usage(std::cerr);
}
