// certs in a build without OpenSSL (the Windows build): the command is known but cannot run here.
#include <ostream>

#include "cli/commands.h"

namespace cs::cli {

int Run_Certs(CliContext& context, const std::vector<std::string>&) {
    context.err << "The certs command is not part of this build of cs40518-cli: it needs OpenSSL, which this "
                   "build was made without. Use the Linux build, or the configurator's TLS windows.\n";
    return kExitBadInput;
}

}  // namespace cs::cli
