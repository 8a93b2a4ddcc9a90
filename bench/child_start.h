#pragma once
// One program start timed in a child process: the child runs the start (application object, window,
// showing) and reports the time it took; the parent waits for it. A fresh child per sample keeps what Qt
// and the system set up once per process (plugins, fonts) in the measurement, as in a real start.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace cs::bench {

// Wall time, as a user waits for the start.
inline double Wall_Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of the calling process: on a shared machine the other programs' turns do not count.
inline double Cpu_Seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs start in a child process and returns the seconds it took there by clock; -1 when the child did
// not report.
inline double Time_Start_In_Child(const std::function<void()>& start, double (*clock)() = Wall_Seconds) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const double begin = clock();
        start();
        const double seconds = clock() - begin;
        [[maybe_unused]] const ssize_t n = ::write(channel[1], &seconds, sizeof seconds);
        ::_exit(0);
    }
    ::close(channel[1]);
    double seconds = -1;
    if (::read(channel[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return seconds;
}

}  // namespace cs::bench
