#pragma once
// Runs a piece of a test on a thread of its own inside a fresh network namespace (only loopback, brought
// up here), where the test may change the namespace's ICMP settings and drop the thread's capabilities
// without touching the machine. Linux keeps both per thread.
#include <functional>
#include <string>

namespace cs::test {

// Empty when the body ran; otherwise why the namespace could not be made (the caller skips).
std::string Run_In_Private_Network(const std::function<void()>& body);

// Inside Run_In_Private_Network only.
bool Set_Ping_Group_Range(const std::string& range);
bool Drop_Raw_Socket_Capability();

}  // namespace cs::test
