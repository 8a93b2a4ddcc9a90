#include "run_cli.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

extern char** environ;

namespace cs::test {

namespace {

CliResult Run(const std::string& program, const std::vector<std::string>& all) {
    TempDir capture;
    const std::string outFile = (capture / "out").string(), errFile = (capture / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> copy = all;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    CliResult result;
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = Read_File(outFile);
    result.err = Read_File(errFile);
    return result;
}

}  // namespace

CliResult Run_Cli(const std::vector<std::string>& args) {
    std::vector<std::string> all = {CS40518_CLI};
    all.insert(all.end(), args.begin(), args.end());
    return Run(CS40518_CLI, all);
}

CliResult Run_Cli_With_Memory_Limit(const std::vector<std::string>& args, long kilobytes) {
    std::vector<std::string> all = {"/bin/sh", "-c",
                                    "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"", CS40518_CLI};
    all.insert(all.end(), args.begin(), args.end());
    return Run("/bin/sh", all);
}

}  // namespace cs::test
