#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"

namespace cs {

// Parsing keeps a text made only of blanks as the element's text. A declaration is read for the encoding
// it names (UTF-8, UTF-16 with its byte order mark, Latin-1), then dropped like comments and processing
// instructions, which hold nothing the program reads.
inline constexpr unsigned kXmlParseFlags = pugi::parse_default | pugi::parse_ws_pcdata_single;
// Writing: no declaration, no indentation.
inline constexpr unsigned kXmlWriteFlags = pugi::format_raw | pugi::format_no_declaration;

// Loads the file into doc. Throws UserError naming the file, the parser's reason and the line when the
// file is not well-formed XML, or the system's reason when it cannot be read.
void Load_Xml_File(pugi::xml_document& doc, const std::filesystem::path& file, unsigned flags = kXmlParseFlags);
// The same for a document held in memory (name is used in messages).
void Load_Xml_Text(pugi::xml_document& doc, std::string_view text, const std::string& name,
                   unsigned flags = kXmlParseFlags);

// The document's first element, whatever its name: a declaration, a DOCTYPE or a comment before it is
// not the root.
inline pugi::xml_node Root_Node(const pugi::xml_document& doc) { return doc.document_element(); }

// The child elements of a node in document order: comments, processing instructions and text between
// them are no rows.
class ElementChildren {
public:
    class Iterator {
    public:
        explicit Iterator(pugi::xml_node node) : node_(Element_From(node)) {}
        pugi::xml_node operator*() const { return node_; }
        Iterator& operator++() {
            node_ = Element_From(node_.next_sibling());
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        static pugi::xml_node Element_From(pugi::xml_node node) {
            while (node && node.type() != pugi::node_element) node = node.next_sibling();
            return node;
        }
        pugi::xml_node node_;
    };
    explicit ElementChildren(const pugi::xml_node& parent) : parent_(parent) {}
    Iterator begin() const { return Iterator(parent_.first_child()); }
    Iterator end() const { return Iterator(pugi::xml_node()); }

private:
    pugi::xml_node parent_;
};
inline ElementChildren Element_Children(const pugi::xml_node& parent) { return ElementChildren(parent); }

// Text of the first direct child element with this name; nullopt when there is no such child.
std::optional<std::string> Child_Text(const pugi::xml_node& parent, const char* name);

// Attribute by name; nullopt when absent (an empty attribute gives an empty text).
std::optional<std::string> Attribute_Text(const pugi::xml_node& node, const char* name);

// The document as the program writes it, and written atomically to the file.
std::string Xml_To_String(const pugi::xml_document& doc);
void Save_Xml_Atomically(const pugi::xml_document& doc, const std::filesystem::path& file, Flush flush = Flush::ToDisk);

}  // namespace cs
