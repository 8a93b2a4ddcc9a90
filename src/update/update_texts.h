#pragma once

namespace cs {

// Text numbers of the device update (block 1000-1099) used outside the window's captions.
inline constexpr int kTextDeviceNotFound = 1036;
inline constexpr int kTextCheckIpAddress = 1037;
inline constexpr int kTextTestingDevice = 1038;
inline constexpr int kTextWaitingForUpdater = 1039;
inline constexpr int kTextEchoNotPermitted = 1040;
inline constexpr int kTextUpdaterMissing = 1041;          // + program name
inline constexpr int kTextUpdaterExpectedIn = 1042;       // + folder
inline constexpr int kTextUpdaterCannotStart = 1043;      // + program path, ": " + reason

}  // namespace cs
