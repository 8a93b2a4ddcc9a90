#pragma once
// Stand-ins for the external updater, written by the tests into a program folder.
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/temp_dir.h"
#include "update/start_program.h"

namespace cs::test {

// Records its working folder, its argument count and the script it finds there, then ends.
inline std::filesystem::path Install_Recording_Updater(const std::filesystem::path& progFolder) {
    const std::filesystem::path updater = Updater_Program_Path(progFolder);
    Write_File(updater,
               "#!/bin/sh\n"
               "pwd -P > started_in.txt\n"
               "echo $# > argument_count.txt\n"
               "cp Ethernet_Update.xml script_found.xml 2>/dev/null\n");
    std::filesystem::permissions(updater, std::filesystem::perms::owner_all);
    return updater;
}

// Ends at once with this exit code.
inline std::filesystem::path Install_Failing_Updater(const std::filesystem::path& progFolder, int exitCode) {
    const std::filesystem::path updater = Updater_Program_Path(progFolder);
    Write_File(updater, "#!/bin/sh\nexit " + std::to_string(exitCode) + "\n");
    std::filesystem::permissions(updater, std::filesystem::perms::owner_all);
    return updater;
}

// Writes its process id and then keeps running for half a minute.
inline std::filesystem::path Install_Hanging_Updater(const std::filesystem::path& progFolder) {
    const std::filesystem::path updater = Updater_Program_Path(progFolder);
    Write_File(updater, "#!/bin/sh\necho $$ > pid.txt\nexec sleep 30\n");
    std::filesystem::permissions(updater, std::filesystem::perms::owner_all);
    return updater;
}

// The process id the hanging stand-in wrote (it may lag a little behind the start); 0 when none came.
inline pid_t Hanging_Updater_Pid(const std::filesystem::path& progFolder) {
    for (int i = 0; i < 200; ++i) {
        const std::string pid = Read_File(progFolder / "pid.txt");
        if (!pid.empty()) return static_cast<pid_t>(std::stoi(pid));
        usleep(10000);
    }
    return 0;
}

}  // namespace cs::test
