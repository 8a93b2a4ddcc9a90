// dump FILE: a bank file in readable form, to check what will reach the device.
#include <ostream>

#include "cli/commands.h"
#include "foundation/path_text.h"
#include "image/bank_dump.h"

namespace cs::cli {

int Run_Dump(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: cs40518-cli dump FILE\n";
        return kExitBadInput;
    }
    Dump_Bank_File(Path_From_Utf8(args[0]), context.out);  // a file that is neither bank is refused as bad input
    return kExitOk;
}

}  // namespace cs::cli
