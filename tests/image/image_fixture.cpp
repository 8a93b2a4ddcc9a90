/*
 * Builds throwaway projects and compares bytes: each writer puts its fragment under the root of
 * one XML file in the project folder, followed by a version comment, and Compile reads that
 * folder. Hex, Span and Hex_Dump turn expected and actual bytes into comparable text.
 */
#include "image_fixture.h"

#include <cstdio>
#include <sstream>

namespace cs::test {

void ImageProject::ParGen(const std::string& elements) const {
    Write_File(dir / "ParGen.xml", "<Par_Gen>" + elements + "</Par_Gen><!--SW_VERSION = 1.000-->");
}

void ImageProject::Variables(const std::string& rows) const {
    Write_File(dir / "IEC61850_Variables.xml",
               "<IEC61850_Variables>" + rows + "</IEC61850_Variables><!--SW_VERSION = 1.000-->");
}

void ImageProject::Known_Certs(const std::string& rows) const {
    Write_File(dir / "TLS_Known_Cert.xml",
               "<TLS_Server_Known_Cert>" + rows + "</TLS_Server_Known_Cert><!--SW_VERSION = 1.000-->");
}

// Only & and < are escaped, enough for element text.
std::string El(const std::string& name, const std::string& value) {
    std::string text;
    for (const char c : value) {
        if (c == '&')
            text += "&amp;";
        else if (c == '<')
            text += "&lt;";
        else
            text += c;
    }
    return "<" + name + ">" + text + "</" + name + ">";
}

Bytes Hex(const std::string& pairs) {
    Bytes bytes;
    std::istringstream in(pairs);
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
    return bytes;
}

Bytes Span(const Bytes& image, size_t offset, size_t count) {
    // A range past the end yields no bytes, so the comparison fails instead of reading beyond the
    // image.
    if (offset + count > image.size()) return {};
    return Bytes(image.begin() + static_cast<ptrdiff_t>(offset),
                 image.begin() + static_cast<ptrdiff_t>(offset + count));
}

std::string Hex_Dump(const Bytes& image) {
    std::string text;
    for (size_t i = 0; i < image.size(); ++i) {
        char byte[8];
        // Sixteen bytes per line, blanks between them, nothing before the first.
        std::snprintf(byte, sizeof byte, "%s%02X", i == 0 ? "" : (i % 16 == 0 ? "\n" : " "), image[i]);
        text += byte;
    }
    return text;
}

Bytes As_Bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace cs::test
