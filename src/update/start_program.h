#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"

namespace cs {

inline constexpr std::chrono::milliseconds kUpdaterWaitLimit{150000};

struct StartResult {
    enum class Kind {
        Ended,         // the program ran and ended within the wait
        StillRunning,  // the wait ran out; the program is left running
        Missing,       // there is no such file
        StartFailed    // the file is there but could not be started
    };
    Kind kind = Kind::StartFailed;
    std::string reason;  // the system's reason when the start failed
    int exitCode = 0;    // Ended: the program's exit code (128 + the signal's number when a signal ended it)
};

// The external updater beside the program.
std::filesystem::path Updater_Program_Path(const std::filesystem::path& progPath);

// Starts program with its own folder as working folder and the given arguments, then waits until it ends
// or waitLimit has passed, polling every 10 ms. A program still running then is left running (and reaped
// when it ends).
StartResult Start_Program(const std::filesystem::path& program, const std::vector<std::string>& arguments = {},
                          std::chrono::milliseconds waitLimit = kUpdaterWaitLimit);

// What to tell the user when the updater did not run; nullopt when it was started.
std::optional<Message> Start_Failure_Message(const StartResult& result, const std::filesystem::path& program);

// The outcome of an updater that ended: "The update program has ended", with its exit code when that is
// not 0.
Message Updater_Ended_Message(const StartResult& result);

}  // namespace cs
