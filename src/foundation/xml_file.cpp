#include "foundation/xml_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/xml_character_reference.h"
#include "foundation/text_codec.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

int Line_Of(std::string_view text, ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Whether the bytes are to be UTF-8: no byte-order mark of UTF-16 or UTF-32 and no declaration naming
// another encoding (a file that declares ISO-8859-1, for one, is read as it says).
bool Meant_As_Utf8(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) return true;
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || text.starts_with(std::string_view("\0\0", 2)) ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0')))
        return false;
    if (!text.starts_with("<?xml")) return true;
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return true;
    const size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string_view::npos) return true;
    const size_t close = declaration.find(declaration[open], open + 1);
    std::string encoding(declaration.substr(open + 1, close == std::string_view::npos ? 0 : close - open - 1));
    for (char& c : encoding) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return encoding == "utf-8" || encoding == "utf8";
}

// Finds the first value (an attribute's or a text's) that the parser decoded to bytes that are no UTF-8.
class ValueThatIsNoText : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata && !Is_Valid_Utf8(node.value())) return Found(node);
        if (node.type() == pugi::node_element)
            for (const pugi::xml_attribute attribute : node.attributes())
                if (!Is_Valid_Utf8(attribute.value())) return Found(node);
        return true;
    }
    std::optional<ptrdiff_t> offset;

private:
    bool Found(const pugi::xml_node& node) {
        offset = node.offset_debug();
        return false;
    }
};

}  // namespace

void Load_Xml_Text(pugi::xml_document& doc, std::string_view text, const std::string& name, unsigned flags) {
    // Bytes that are not UTF-8 would be read as some other character each and reach the device so.
    if (Meant_As_Utf8(text))
        if (const std::optional<size_t> bad = First_Invalid_Utf8(text)) {
            doc.reset();
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[*bad]));
            throw UserError(name + ": not valid UTF-8 text (line " +
                            std::to_string(Line_Of(text, static_cast<ptrdiff_t>(*bad))) + ", byte " + byte +
                            " at offset " + std::to_string(*bad) + ")");
        }
    // Decoded, such a reference would leave a value that is no text: kept in a cell, written back as it is,
    // it would make a file that no longer reads.
    const bool mayHoldReferences = Might_Hold_Character_References(text);
    if (const std::optional<UnreadableCharacterReference> reference =
            mayHoldReferences ? First_Unreadable_Character_Reference(text) : std::nullopt) {
        doc.reset();
        throw UserError(name + ": the character reference " + reference->written + " names no character (line " +
                        std::to_string(reference->line) + ")");
    }
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!result) {
        doc.reset();
        // Memory running out is no fault of the file: it ends like any other allocation that fails.
        if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
        throw UserError(name + ": " + result.description() + " (line " + std::to_string(Line_Of(text, result.offset)) +
                        ")");
    }
    // What a reference decodes to, checked again where the scan above could be misled by a file the parser lets
    // pass (a '<' inside a value, say).
    if (mayHoldReferences) {
        ValueThatIsNoText finder;
        doc.traverse(finder);
        if (finder.offset) {
            doc.reset();
            throw UserError(name + ": a character reference names no character (line " +
                            std::to_string(Line_Of(text, *finder.offset)) + ")");
        }
    }
}

void Load_Xml_File(pugi::xml_document& doc, const std::filesystem::path& file, unsigned flags) {
    Load_Xml_Text(doc, Read_Whole_File(file), Utf8_From_Path(file), flags);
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
