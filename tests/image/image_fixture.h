#pragma once
#include <string>

#include "image/banks.h"
#include "support/temp_dir.h"

namespace cs::test {

// A project folder whose files the test writes as XML fragments, compiled like the main window does.
class ImageProject {
public:
    // ParGen.xml with these elements under its root (use El() to build them).
    void ParGen(const std::string& elements) const;
    // IEC61850_Variables.xml / TLS_Known_Cert.xml with these rows under the root.
    void Variables(const std::string& rows) const;
    void Known_Certs(const std::string& rows) const;

    CompiledBanks Compile() const { return Compile_Banks(Make_Project_Files(dir.path())); }
    ProjectFiles Files() const { return Make_Project_Files(dir.path()); }

    TempDir dir;
};

// <name>value</name>; value is written as XML text, so & and < are escaped.
std::string El(const std::string& name, const std::string& value);

// Bytes written as hex pairs separated by blanks: "8E 0D 00 00".
Bytes Hex(const std::string& pairs);
// count bytes of image from offset.
Bytes Span(const Bytes& image, size_t offset, size_t count);
// The image as text, so gtest prints a mismatch readably.
std::string Hex_Dump(const Bytes& image);
Bytes As_Bytes(const std::string& text);

}  // namespace cs::test
