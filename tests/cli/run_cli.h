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

}  // namespace cs::test
