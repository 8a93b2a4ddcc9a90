// texts [--language FILE]: the whole text table, as a language file translators start from.
#include <ostream>

#include "cli/commands.h"
#include "foundation/lang_file.h"
#include "foundation/path_text.h"

namespace cs::cli {

// The default texts are loaded first, and a language file, when given, is read into the same table
// over them.
int Run_Texts(CliContext& context, const std::vector<std::string>& args) {
    TextTable& table = context.state.Text_Table;
    table.Load_Default_Texts();
    // Only the exact form "--language FILE" is accepted; any other non-empty argument list prints
    // the usage line.
    if (args.size() == 2 && args[0] == "--language") {
        if (!Read_Lang_File(table, Path_From_Utf8(args[1]))) {
            context.err << "Cannot read language file " << args[1] << "\n";
            return kExitBadInput;
        }
    } else if (!args.empty()) {
        context.err << "usage: cs40518-cli texts [--language FILE]\n";
        return kExitBadInput;
    }
    // A UTF-8 byte order mark begins the output.
    context.out << "\xEF\xBB\xBF";
    for (int number = 0; number < table.Count(); ++number)
        context.out << Lang_File_Line(number, table[number]) << "\r\n";
    return kExitOk;
}

}  // namespace cs::cli
