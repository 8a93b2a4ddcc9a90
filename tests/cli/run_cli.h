#pragma once
#include <string>
#include <vector>

namespace cs::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built cs40518-cli with these arguments and collects its output.
CliResult Run_Cli(const std::vector<std::string>& args);
// The same with the program's address space limited to this many kilobytes (ulimit -v).
CliResult Run_Cli_With_Memory_Limit(const std::vector<std::string>& args, long kilobytes);

}  // namespace cs::test
