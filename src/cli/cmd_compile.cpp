// compile PROJECT_DIR: the device image banks of a project, written to its bin folder exactly as the
// main window's "Update Device UDP" writes them.
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "foundation/user_error.h"
#include "image/banks.h"

namespace cs::cli {

int Run_Compile(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: cs40518-cli compile PROJECT_DIR\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = args[0];
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    CompiledBanks banks;
    try {
        banks = Compile_Banks(Make_Project_Files(project));
    } catch (const BankCapacityError& error) {  // the project's contents do not fit the device
        context.err << error.what() << "\n";
        return kExitFailed;
    }  // other errors (ill-formed or unreadable files) are bad input, reported by the caller
    try {
        Save_Banks(banks, project);
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    context.out << Bank1_File(project).string() << ": " << banks.bank1.size() << " bytes\n"
                << Bank2_File(project).string() << ": " << banks.bank2.size() << " bytes\n";
    return kExitOk;
}

}  // namespace cs::cli
