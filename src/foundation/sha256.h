#pragma once
#include <string>
#include <string_view>

namespace cs {

// The SHA-256 digest of some bytes as 64 lowercase hexadecimal digits: how a bank file is identified in
// the commissioning report and checked against a device's image later (sha256sum prints the same).
std::string Sha256_Hex(std::string_view bytes);

}  // namespace cs
