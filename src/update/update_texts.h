#pragma once

namespace cs {

// Text numbers of the device update (block 1000-1099) used outside the window's captions.
inline constexpr int kTextDeviceNotFound = 1036;
inline constexpr int kTextCheckIpAddress = 1037;
inline constexpr int kTextTestingDevice = 1038;
inline constexpr int kTextWaitingForUpdater = 1039;
inline constexpr int kTextEchoNotPermitted = 1040;
inline constexpr int kTextUpdaterMissing = 1041;      // + program name
inline constexpr int kTextUpdaterExpectedIn = 1042;   // + folder
inline constexpr int kTextUpdaterCannotStart = 1043;  // + program path, ": " + reason
inline constexpr int kTextAddressParts = 1050;        // after 1037 and the address typed
inline constexpr int kTextNotOneDevice = 1051;        // after 1037 and the address
inline constexpr int kTextUpdaterEnded = 1052;
inline constexpr int kTextUpdaterExitCode = 1053;  // + exit code
inline constexpr int kTextClose = 1054;

}  // namespace cs
