// cs40518-cli-report: the report command in a program of its own, run by cs40518-cli (see cmd_report.cpp).
#include <iostream>

#include "cli/commands.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"

int main(int argc, char** argv) {
    std::vector<std::string> args = cs::Program_Arguments(argc, argv);
    cs::cli::CliContext context{{}, std::cout, std::cerr};
    if (args.size() >= 2 && args[0] == "--prog-dir") {
        context.state.Set_Program_Folder(cs::Path_From_Utf8(args[1]));
        args.erase(args.begin(), args.begin() + 2);
    }
    context.state.Text_Table.Load_Default_Texts();
    try {
        return cs::cli::Run_Report(context, args);
    } catch (const cs::UserError& error) {
        std::cerr << error.what() << "\n";
        return cs::cli::kExitBadInput;
    }
}
