// validate PROJECT_DIR: the checks the windows run before they save, over a project's files. Prints the
// first failure as the window would show it (exit 1), or OK (exit 0).
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "family/family_check.h"
#include "foundation/path_text.h"

namespace cs::cli {

int Run_Validate(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: cs40518-cli validate PROJECT_DIR\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = Path_From_Utf8(args[0]);
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    // Every file a window of the registry edits, checked as that window checks it on OK. A file that is not
    // well-formed throws UserError naming it and the parser's reason (exit 2).
    context.state.Project_Path = project;
    context.state.Set_Files();
    if (const std::optional<Message> failure = First_Project_Failure(context.state, CheckFor::Validate)) {
        context.out << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    context.out << "OK\n";
    return kExitOk;
}

}  // namespace cs::cli
