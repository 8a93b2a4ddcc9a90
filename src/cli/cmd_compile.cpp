// compile PROJECT_DIR [--no-check] [--defaults]: the device image banks of a project, written to its bin
// folder exactly as the main window's "Update Device UDP" writes them.
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "family/family_check.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "image/banks.h"

namespace cs::cli {

int Compile_For_Device(CliContext& context, const std::filesystem::path& project, const CompileFlags& flags,
                       CompiledBanks& banks) {
    const ProjectFiles files = Make_Project_Files(project);
    if (!flags.defaults && Has_None_Of_The_Compiled_Files(files)) {
        context.err << Utf8_From_Path(project)
                    << " holds none of ParGen.xml, IEC61850_Variables.xml and TLS_Known_Cert.xml: the banks would"
                       " hold nothing but default values. Give --defaults to compile them anyway.\n";
        return kExitFailed;
    }
    // The checks of `validate`, so that no unchecked value reaches a device; ill-formed or unreadable
    // files are bad input, reported by the caller.
    context.state.Project_Path = project;
    context.state.Set_Files();
    if (!flags.noCheck)
        if (const std::optional<Message> failure = First_Project_Failure(context.state, CheckFor::Compile)) {
            context.err << failure->Render(context.state.Text_Table) << "\n";
            return kExitFailed;
        }
    try {
        banks = Compile_Banks(files);
    } catch (const BankCapacityError& error) {  // the project's contents do not fit the device
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    try {
        Save_Banks(banks, project);
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

int Run_Compile(CliContext& context, const std::vector<std::string>& args) {
    std::filesystem::path project;
    CompileFlags flags;
    for (const std::string& arg : args) {
        if (arg == "--no-check") {
            flags.noCheck = true;
        } else if (arg == "--defaults") {
            flags.defaults = true;
        } else if (!arg.starts_with("--") && project.empty()) {
            project = Path_From_Utf8(arg);
        } else {
            project.clear();
            break;
        }
    }
    if (project.empty()) {
        context.err << "usage: cs40518-cli compile PROJECT_DIR [--no-check] [--defaults]\n";
        return kExitBadInput;
    }
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    CompiledBanks banks;
    if (const int failed = Compile_For_Device(context, project, flags, banks)) return failed;
    context.out << Utf8_From_Path(Bank1_File(project)) << ": " << banks.bank1.size() << " bytes\n"
                << Utf8_From_Path(Bank2_File(project)) << ": " << banks.bank2.size() << " bytes\n";
    return kExitOk;
}

}  // namespace cs::cli
