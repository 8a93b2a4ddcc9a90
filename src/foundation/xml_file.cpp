#include "foundation/xml_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

int Line_Of(std::string_view text, ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

void Load_Xml_Text(pugi::xml_document& doc, std::string_view text, const std::string& name, unsigned flags) {
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!result) {
        doc.reset();
        throw UserError(name + ": " + result.description() + " (line " +
                        std::to_string(Line_Of(text, result.offset)) + ")");
    }
}

void Load_Xml_File(pugi::xml_document& doc, const std::filesystem::path& file, unsigned flags) {
    Load_Xml_Text(doc, Read_Whole_File(file), file.string(), flags);
}

std::optional<std::string> Child_Text(const pugi::xml_node& parent, const char* name) {
    const pugi::xml_node child = parent.child(name);
    if (!child) return std::nullopt;
    return std::string(child.text().get());
}

std::optional<std::string> Attribute_Text(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::string Xml_To_String(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", kXmlWriteFlags, pugi::encoding_utf8);
    return out.str();
}

void Save_Xml_Atomically(const pugi::xml_document& doc, const std::filesystem::path& file, Flush flush) {
    Write_File_Atomically(file, Xml_To_String(doc), flush);
}

}  // namespace cs
