#include "comm/par_gen.h"

#include <optional>
#include <pugixml.hpp>
#include <type_traits>
#include <variant>
#include <vector>

#include "comm/par_gen_fields.h"
#include "foundation/atomic_file.h"
#include "foundation/helpers.h"
#include "foundation/shared_state.h"
#include "foundation/xml_file.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

// The text of each of the field's elements (one, or four octets), for reading (const set) and writing.
template <class Set>
auto Texts_Of(Set& parGen, const ParGenField& field) {
    using Text = std::conditional_t<std::is_const_v<Set>, const std::string, std::string>;
    std::vector<Text*> texts;
    if (const auto* text = std::get_if<std::string ParGen::*>(&field.member)) texts.push_back(&(parGen.**text));
    if (const auto* octets = std::get_if<Octets ParGen::*>(&field.member))
        for (Text& octet : parGen.**octets) texts.push_back(&octet);
    return texts;
}

bool Flag_Value(ParGenReading reading, const std::string& text) {
    if (reading == ParGenReading::Integer) return ParGen_Integer(text) == 1;
    return text == "1";
}

// Stores one element's text into the field's value: the text itself, its octet, or the flag it reads as.
void Set_Value(ParGen& parGen, const ParGenField& field, size_t element, std::string text) {
    if (const auto* flag = std::get_if<bool ParGen::*>(&field.member))
        parGen.** flag = Flag_Value(field.reading, text);
    else if (const std::vector<std::string*> texts = Texts_Of(parGen, field); element < texts.size())
        *texts[element] = std::move(text);
}

// The initial value split into its elements: an address's four octets, otherwise the one text.
std::vector<std::string> Initial_Texts(const ParGenField& field) {
    std::vector<std::string> texts(1);
    for (const char c : std::string_view(field.initial)) {
        if (c == '.' && field.editor == ParGenEditor::Dotted_Address)
            texts.emplace_back();
        else
            texts.back() += c;
    }
    return texts;
}

// Text of the first child element with this name. A child that holds elements has no plain text and
// counts as missing, like an absent one.
std::optional<std::string> Element_Text(const pugi::xml_node& root, const std::string& name) {
    const pugi::xml_node element = root.child(name.c_str());
    if (!element) return std::nullopt;
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) return std::nullopt;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

ParGen From_Root(const pugi::xml_node& root) {
    ParGen parGen;  // missing elements keep these values
    for (const ParGenField& field : ParGen_Fields()) {
        if (field.reading == ParGenReading::Unread) continue;
        const std::vector<std::string> names = Element_Names(field.element, field.editor);
        const std::vector<std::string> olderNames = Element_Names(field.older, field.editor);
        for (size_t i = 0; i < names.size(); ++i) {
            // The current name wins over the older one.
            std::optional<std::string> text = Element_Text(root, names[i]);
            if (!text && i < olderNames.size()) text = Element_Text(root, olderNames[i]);
            if (text) Set_Value(parGen, field, i, std::move(*text));
        }
    }
    return parGen;
}

}  // namespace

ParGen::ParGen() {
    for (const ParGenField& field : ParGen_Fields()) {
        const std::vector<std::string> initial = Initial_Texts(field);
        for (size_t i = 0; i < initial.size(); ++i) Set_Value(*this, field, i, initial[i]);
    }
}

std::optional<int32_t> ParGen_Integer(std::string_view text) {
    const std::optional<int64_t> value = Parse_Int(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

ParGen New_ParGen() {
    ParGen parGen;
    parGen.secondaryDns = {"8", "8", "8", "8"};
    return parGen;
}

ParGen Parse_ParGen(std::string_view xml, const std::string& name) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, xml, name);
    return From_Root(Root_Node(doc));
}

ParGen Load_ParGen(const std::filesystem::path& file) {
    if (!Project_File_Exists(file)) return New_ParGen();
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    return From_Root(Root_Node(doc));
}

std::string ParGen_To_Xml(const ParGen& parGen) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Par_Gen");
    doc.append_child(pugi::node_comment).set_value((std::string("SW_VERSION = ") + SW_Version).c_str());
    for (const ParGenField& field : ParGen_Fields()) {
        const std::vector<std::string> names = Element_Names(field.element, field.editor);
        const std::vector<const std::string*> texts = Texts_Of(parGen, field);
        for (size_t i = 0; i < names.size(); ++i) {
            pugi::xml_node element = root.append_child(names[i].c_str());
            const auto* flag = std::get_if<bool ParGen::*>(&field.member);
            const std::string text = flag ? (parGen.**flag ? "1" : "0") : *texts[i];
            if (!text.empty()) element.text().set(text.c_str());
        }
    }
    // A reader turns a raw carriage return into a line feed, so the writer spells it as a character
    // reference. Element text is the only place a carriage return can stand in this document.
    std::string xml;
    for (const char c : Xml_To_String(doc)) {
        if (c == '\r')
            xml += "&#13;";
        else
            xml += c;
    }
    return xml;
}

void Save_ParGen(const ParGen& parGen, const std::filesystem::path& file) {
    Write_File_Atomically(file, ParGen_To_Xml(parGen));
}

}  // namespace cs
