#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"

namespace cs {

// Parsing keeps declarations and comments as nodes, so "the first node is the root" holds for every
// file, and keeps a text made only of blanks as the element's text.
inline constexpr unsigned kXmlParseFlags =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_ws_pcdata_single;
// Writing: no declaration, no indentation.
inline constexpr unsigned kXmlWriteFlags = pugi::format_raw | pugi::format_no_declaration;

// Loads the file into doc. Throws UserError naming the file, the parser's reason and the line when the
// file is not well-formed XML, or the system's reason when it cannot be read.
void Load_Xml_File(pugi::xml_document& doc, const std::filesystem::path& file,
                   unsigned flags = kXmlParseFlags);
// The same for a document held in memory (name is used in messages).
void Load_Xml_Text(pugi::xml_document& doc, std::string_view text, const std::string& name,
                   unsigned flags = kXmlParseFlags);

// The document's first node, taken as the root whatever it is.
inline pugi::xml_node Root_Node(const pugi::xml_document& doc) { return doc.first_child(); }

// Text of the first direct child element with this name; nullopt when there is no such child.
std::optional<std::string> Child_Text(const pugi::xml_node& parent, const char* name);

// Attribute by name; nullopt when absent (an empty attribute gives an empty text).
std::optional<std::string> Attribute_Text(const pugi::xml_node& node, const char* name);

// The document as the program writes it, and written atomically to the file.
std::string Xml_To_String(const pugi::xml_document& doc);
void Save_Xml_Atomically(const pugi::xml_document& doc, const std::filesystem::path& file,
                         Flush flush = Flush::ToDisk);

}  // namespace cs
