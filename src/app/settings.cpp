#include "app/settings.h"

#include "app/projects.h"
#include "foundation/shared_state.h"
#include "foundation/user_error.h"
#include "foundation/xml_file.h"

namespace cs {
namespace {

std::optional<std::string> Text_In(const pugi::xml_node& root, const char* group, const char* name) {
    const pugi::xml_node node = root.child(group);
    if (!node) return std::nullopt;
    return Child_Text(node, name);
}

}  // namespace

std::filesystem::path Settings_File(const SharedState& state) { return state.Prog_Path / "Montavor.xml"; }

void Read_Settings(SharedState& state) {
    state.Project_Name.clear();
    state.Project_Path.clear();
    state.Device_IP = Default_Device_IP;
    state.Language = "English";
    state.Enable_Internet = state.Enable_Update = false;
    state.Enable_Jump_Field_Tables = state.Double_Click_Auto_Size = false;

    std::error_code error;
    if (!std::filesystem::exists(Settings_File(state), error)) return;
    pugi::xml_document doc;
    try {
        Load_Xml_File(doc, Settings_File(state));
    } catch (const UserError&) {
        return;  // a damaged settings file must not keep the program from starting
    }
    const pugi::xml_node root = Root_Node(doc);
    // A remembered name is a folder under PROJECTS or a file under LANGUAGE: a name that could lead
    // elsewhere (absolute, with a separator or "..") or that New would refuse counts as not found.
    const auto portableName = [&](const char* group, const char* element, const std::string& absent) {
        const std::string text = Text_In(root, group, element).value_or(absent);
        return Is_Portable_Project_Name(text) ? text : absent;
    };
    state.Project_Name = portableName("lastproj", "projectname", "");
    state.Device_IP = Text_In(root, "lastipadd", "ipaddress").value_or(Default_Device_IP);
    state.Language = portableName("lastlang", "language", "English");
    const auto flag = [&](const char* name) { return Text_In(root, "lastinternet", name) == "1"; };
    state.Enable_Internet = flag("enable_internet");
    state.Enable_Update = flag("enable_update");
    state.Enable_Jump_Field_Tables = flag("enable_jump_field_tables");
    state.Double_Click_Auto_Size = flag("Double_Click_Auto_Size");
}

void Save_Settings(const SharedState& state) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Conf_Settings");
    const auto add = [&](const char* group, const char* name, const std::string& value) {
        pugi::xml_node parent = root.child(group) ? root.child(group) : root.append_child(group);
        parent.append_child(name).text().set(value.c_str());
    };
    add("lastproj", "projectname", state.Project_Name);
    add("lastipadd", "ipaddress", state.Device_IP);
    add("lastlang", "language", state.Language);
    const auto bit = [](bool on) { return std::string(on ? "1" : "0"); };
    add("lastinternet", "enable_internet", bit(state.Enable_Internet));
    add("lastinternet", "enable_update", bit(state.Enable_Update));
    add("lastinternet", "enable_jump_field_tables", bit(state.Enable_Jump_Field_Tables));
    add("lastinternet", "Double_Click_Auto_Size", bit(state.Double_Click_Auto_Size));
    // Closing must be instant; a settings file lost to a power cut only brings back the defaults.
    Save_Xml_Atomically(doc, Settings_File(state), Flush::Skip);
}

}  // namespace cs
