// validate PROJECT_DIR: the checks the windows run before they save, over a project's files. Prints the
// first failure as the window would show it (exit 1), or OK (exit 0).
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "comm/par_gen_check.h"
#include "family/family_check.h"
#include "foundation/project_files.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs::cli {
namespace {

// The IEC 61850 variable table as its window checks it on OK (a missing file is an empty table).
std::optional<Message> Check_IEC61850_Variables(const ProjectFiles& files) {
    TableData table(Iec61850_Variables_Schema());
    Read_Table(table, files.IEC61850_Variables);
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return Controllo_Dati_Iec61850(table.Grid(0));
}

}  // namespace

int Run_Validate(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: cs40518-cli validate PROJECT_DIR\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = args[0];
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    const ProjectFiles files = Make_Project_Files(project);

    // A file that is not well-formed throws UserError naming it and the parser's reason (exit 2).
    if (const std::optional<Message> failure = Controllo_Dati(Load_ParGen(files.ParGen))) {
        context.out << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    if (const std::optional<Message> failure = Check_IEC61850_Variables(files)) {
        context.out << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    // The family's table files the project holds, each checked as its window checks it on OK.
    context.state.Project_Path = project;
    context.state.Set_Files();
    if (const std::optional<Message> failure = First_Family_Failure(context.state)) {
        context.out << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    context.out << "OK\n";
    return kExitOk;
}

}  // namespace cs::cli
