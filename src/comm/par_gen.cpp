#include "comm/par_gen.h"

#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/helpers.h"
#include "foundation/shared_state.h"
#include "foundation/xml_file.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

enum class Kind {
    Text,
    Flag,          // on only for the exact text "1"
    Integer_Flag,  // on when the text reads as the integer 1 ("01", "+1" too)
    Unread_Flag,   // written, never read
};

// One element of ParGen.xml and the member that holds it.
struct Field {
    std::string name;
    std::string older;  // name in earlier versions of the file; empty when there is none
    Kind kind;
    std::string ParGen::*text = nullptr;
    Octets ParGen::*octets = nullptr;
    size_t octet = 0;
    bool ParGen::*flag = nullptr;
};

void Add_Text(std::vector<Field>& fields, const char* name, std::string ParGen::*member) {
    fields.push_back({name, "", Kind::Text, member});
}

void Add_Flag(std::vector<Field>& fields, const char* name, bool ParGen::*member, Kind kind = Kind::Flag,
              const char* older = "") {
    fields.push_back({name, older, kind, nullptr, nullptr, 0, member});
}

// Four elements named prefix1 to prefix4.
void Add_Address(std::vector<Field>& fields, const std::string& prefix, Octets ParGen::*member,
                 const std::string& olderPrefix = "") {
    for (size_t i = 0; i < 4; ++i) {
        const std::string digit = std::to_string(i + 1);
        fields.push_back({prefix + digit, olderPrefix.empty() ? "" : olderPrefix + digit, Kind::Text, nullptr,
                          member, i});
    }
}

// The 51 elements in file order.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> f;
        Add_Address(f, "IEC61850_Server_IP", &ParGen::IEC61850_Server_IP, "Ethernet_IP");
        Add_Address(f, "IEC61850_Server_SM", &ParGen::IEC61850_Server_SM, "Ethernet_SM");
        Add_Address(f, "IEC61850_Server_GAT", &ParGen::IEC61850_Server_GAT, "Ethernet_GAT");
        Add_Flag(f, "IEC61850_Server_EN_GAT", &ParGen::IEC61850_Server_EN_GAT, Kind::Flag, "Ethernet_EN_GAT");
        Add_Text(f, "IEC61850_Server_Port", &ParGen::IEC61850_Server_Port);
        Add_Text(f, "IEC61850_Server_Password", &ParGen::IEC61850_Server_Password);
        Add_Text(f, "IEC61850_Server_Name_Of_Server", &ParGen::IEC61850_Server_Name_Of_Server);
        Add_Text(f, "Eth_Conn_Device_Name", &ParGen::Eth_Conn_Device_Name);
        Add_Flag(f, "Eth_Conn_DHCP_Cable", &ParGen::Eth_Conn_DHCP_Cable);
        Add_Flag(f, "Eth_Conn_DHCP_WiFi", &ParGen::Eth_Conn_DHCP_WiFi, Kind::Unread_Flag);
        Add_Flag(f, "Eth_Conn_Enable_DNS", &ParGen::Eth_Conn_Enable_DNS, Kind::Flag, "IEC61850_Server_EN_DNS");
        Add_Address(f, "Eth_Conn_Primary_DNS", &ParGen::Eth_Conn_Primary_DNS, "IEC61850_Server_DNS");
        Add_Address(f, "Eth_Conn_Secondary_DNS", &ParGen::Eth_Conn_Secondary_DNS);
        Add_Flag(f, "TLS_Server_Enable", &ParGen::TLS_Server_Enable, Kind::Integer_Flag);
        Add_Text(f, "TLS_Server_Key", &ParGen::TLS_Server_Key);
        Add_Text(f, "TLS_Server_Key_Password", &ParGen::TLS_Server_Key_Password);
        Add_Text(f, "TLS_Server_Server_Certificate", &ParGen::TLS_Server_Server_Certificate);
        Add_Text(f, "TLS_Server_Root_Certificate", &ParGen::TLS_Server_Root_Certificate);
        Add_Flag(f, "TLS_Server_Enable_Known_Cert", &ParGen::TLS_Server_Enable_Known_Cert, Kind::Integer_Flag);
        Add_Address(f, "EtherNetIP_IP", &ParGen::EtherNetIP_IP);
        Add_Address(f, "EtherNetIP_SM", &ParGen::EtherNetIP_SM);
        Add_Address(f, "EtherNetIP_GAT", &ParGen::EtherNetIP_GAT);
        Add_Flag(f, "EtherNetIP_EN_GAT", &ParGen::EtherNetIP_EN_GAT);
        Add_Text(f, "EtherNetIP_NB_Input", &ParGen::EtherNetIP_NB_Input);
        Add_Text(f, "EtherNetIP_NB_Output", &ParGen::EtherNetIP_NB_Output);
        Add_Text(f, "NTP_Server_URL", &ParGen::NTP_Server_URL);
        Add_Text(f, "NTP_Poll_Time", &ParGen::NTP_Poll_Time);
        return f;
    }();
    return fields;
}

// The text member of a field, for reading (const set) and writing alike.
template <class Set>
auto& Text_Of(Set& parGen, const Field& field) {
    return field.text ? parGen.*field.text : (parGen.*field.octets)[field.octet];
}

// Text of the first child element with this name. A child that holds elements has no plain text and
// counts as missing, like an absent one.
std::optional<std::string> Element_Text(const pugi::xml_node& root, const std::string& name) {
    if (name.empty()) return std::nullopt;
    const pugi::xml_node element = root.child(name.c_str());
    if (!element) return std::nullopt;
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) return std::nullopt;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

bool Flag_Value(Kind kind, const std::string& text) {
    if (kind == Kind::Integer_Flag) return ParGen_Integer(text) == 1;
    return text == "1";
}

ParGen From_Root(const pugi::xml_node& root) {
    ParGen parGen;  // missing elements keep these values
    for (const Field& field : Fields()) {
        if (field.kind == Kind::Unread_Flag) continue;
        // The current name wins over the older one.
        std::optional<std::string> text = Element_Text(root, field.name);
        if (!text) text = Element_Text(root, field.older);
        if (!text) continue;
        if (field.flag)
            parGen.*field.flag = Flag_Value(field.kind, *text);
        else
            Text_Of(parGen, field) = std::move(*text);
    }
    return parGen;
}

}  // namespace

std::optional<int32_t> ParGen_Integer(std::string_view text) {
    const std::optional<int64_t> value = Parse_Int(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

ParGen New_ParGen() {
    ParGen parGen;
    parGen.Eth_Conn_Secondary_DNS = {"8", "8", "8", "8"};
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
    for (const Field& field : Fields()) {
        pugi::xml_node element = root.append_child(field.name.c_str());
        const std::string text = field.flag ? (parGen.*field.flag ? "1" : "0") : Text_Of(parGen, field);
        if (!text.empty()) element.text().set(text.c_str());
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
