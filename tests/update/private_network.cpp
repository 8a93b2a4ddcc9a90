/*
 * Prepares Linux for the ICMP tests. A worker thread moves into a new network namespace, raises
 * its loopback interface and then runs the body, while two helpers change that namespace's ping
 * group range and drop the raw socket capability. Each failure comes back as text naming the call
 * and errno's message.
 */
#include "private_network.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace cs::test {
namespace {

// Reads the flags of lo and writes them back with IFF_UP added. An empty result means success, and
// the probe socket is closed on both paths once it is open.
std::string Bring_Up_Loopback() {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0) return std::string("socket: ") + std::strerror(errno);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    std::string failure;
    if (ioctl(probe, SIOCGIFFLAGS, &request) != 0) {
        failure = std::string("SIOCGIFFLAGS: ") + std::strerror(errno);
    } else {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        if (ioctl(probe, SIOCSIFFLAGS, &request) != 0) failure = std::string("SIOCSIFFLAGS: ") + std::strerror(errno);
    }
    close(probe);
    return failure;
}

}  // namespace

std::string Run_In_Private_Network(const std::function<void()>& body) {
    std::string failure;
    // unshare moves only the calling thread, so a thread of its own leaves the test's thread in
    // its old namespace. The body runs only when both steps succeeded.
    std::thread worker([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            failure = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
            return;
        }
        failure = Bring_Up_Loopback();
        if (failure.empty()) body();
    });
    worker.join();
    return failure;
}

bool Set_Ping_Group_Range(const std::string& range) {
    std::ofstream sysctl("/proc/sys/net/ipv4/ping_group_range");
    sysctl << range;
    sysctl.flush();
    // The stream's state after the flush shows whether both opening the file and writing to it
    // worked.
    return static_cast<bool>(sysctl);
}

bool Drop_Raw_Socket_Capability() {
    // Version 3 uses two data words for 64 capability bits, and pid 0 means the calling thread.
    // CAP_NET_RAW / 32 picks the word and CAP_NET_RAW % 32 the bit.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    data[CAP_NET_RAW / 32].effective &= ~(1u << (CAP_NET_RAW % 32));
    data[CAP_NET_RAW / 32].permitted &= ~(1u << (CAP_NET_RAW % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace cs::test
