#pragma once
// A project with every file filled (communication parameters with TLS, twelve variables, known
// certificates of which one is real), as the report and the gallery show it.
#include <filesystem>
#include <string>

namespace cs::test {

// A client certificate made for the tests, as the known certificate table holds it, and the last day of
// its validity as OpenSSL reads it.
struct KnownClient {
    std::string pem;
    std::string validUntil;
};
const KnownClient& Known_Client();

void Write_Full_Project(const std::filesystem::path& dir);

}  // namespace cs::test
