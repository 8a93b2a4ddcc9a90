// Starting a program and waiting for it (POSIX).
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "update/start_program.h"

// The started program gets this process's environment, passed as posix_spawn's last argument.
extern char** environ;

namespace cs {

namespace {

// A program left running is reaped when it ends, so it never stays behind as a zombie.
void Reap_Later(pid_t child) {
    // A detached thread blocks in waitpid for this one child and retries only when a signal
    // interrupts the wait; it holds nothing but the process id.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

StartResult Start_Program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds waitLimit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(program, error)) return {StartResult::Kind::Missing, {}};

    const std::string file = program.native();
    const std::string folder = program.parent_path().native();
    std::vector<char*> argv;
    // posix_spawn takes char* const[], so the pointers are cast; file and the arguments outlive
    // the call, and the program's own path becomes argv[0].
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, hence strerror(failure).
    const int failure = posix_spawn(&child, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return {StartResult::Kind::StartFailed, std::strerror(failure)};

    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    for (;;) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 at once while the child still runs.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            // A program killed by signal 9 gives 128 + 9 = 137.
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return {StartResult::Kind::Ended, {}, code};
        }
        // Any other waitpid error ends the wait as Ended with exit code 0.
        if (done < 0 && errno != EINTR) return {StartResult::Kind::Ended, {}};
        if (Clock::now() - started >= waitLimit) {
            Reap_Later(child);
            return {StartResult::Kind::StillRunning, {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace cs
