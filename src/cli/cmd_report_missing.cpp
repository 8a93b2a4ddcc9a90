// report in a build without Qt (the Windows build): the report is drawn with Qt's PDF writer, so the
// command is known but cannot run here.
#include <ostream>

#include "cli/commands.h"

namespace cs::cli {

int Run_Report_Program(CliContext& context, const std::vector<std::string>&) {
    context.err << "The report command is not part of this build of cs40518-cli: it needs Qt, which this "
                   "build was made without. Use the configurator's \"Report…\" button, or the Linux build.\n";
    return kExitBadInput;
}

}  // namespace cs::cli
