// The update script: the updater's instructions for one update, in the element order it expects.
#include "update/update_script.h"

#include <algorithm>
#include <cstdio>

#include "foundation/path_text.h"
#include "foundation/text_codec.h"
#include "foundation/xml_file.h"
#include "image/banks.h"
#include "update/device_address.h"

namespace cs {
namespace {

// An empty text leaves the element without a text child, so it is written as <name/>.
void Add_Text(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node element = parent.append_child(name);
    if (!text.empty()) element.text().set(std::string(text).c_str());
}

// The values in which the three operations differ.
struct OperationKind {
    // Written into Ope_FileName as UTF-8.
    std::filesystem::path file;
    const char* startAddress;
    const char* bankType;
    const char* writeCss;
};

// Every operation has the same twenty children in this fixed order. Only the file, start address,
// bank type, Write_CSS, read back and go-to-application values differ.
void Add_Operation(pugi::xml_node operations, const OperationKind& kind, bool readBack, bool goToAppAfter) {
    pugi::xml_node operation = operations.append_child("Operation");
    Add_Text(operation, "Ope_Protection_Enabled", "");
    Add_Text(operation, "Ope_GoToBoot_Before", "0");
    Add_Text(operation, "Ope_GoToApp_Before", "0");
    Add_Text(operation, "Ope_IP_Address", "");
    Add_Text(operation, "Ope_Port", "2008");
    Add_Text(operation, "Ope_Port_Sec", "2007");
    Add_Text(operation, "Ope_Erase_Memory", "0");
    Add_Text(operation, "Ope_FileName", Utf8_From_Path(kind.file));
    Add_Text(operation, "Ope_Start_Address", kind.startAddress);
    Add_Text(operation, "Ope_Memory_Type", "0");
    Add_Text(operation, "Ope_Bank_Type", kind.bankType);
    Add_Text(operation, "Ope_Read_Back", readBack ? "1" : "0");
    Add_Text(operation, "Ope_Write_CSS", kind.writeCss);
    Add_Text(operation, "Ope_Address_CSS", "0x07A00");
    Add_Text(operation, "Ope_Command_CSS", "0x02");
    Add_Text(operation, "Ope_Write_Internal_Data", "0");
    Add_Text(operation, "Ope_WID_Address", "0x07810");
    Add_Text(operation, "Ope_WID_Command", "0x02");
    Add_Text(operation, "Ope_WID_Data", "0x00, 0x00, 0x00, 0x01");
    Add_Text(operation, "Ope_GoToApp_After", goToAppAfter ? "1" : "0");
}

}  // namespace

// Indexes 0 to 2 map to the enum values of the same number; any other index, such as -1 from an
// empty list, gives nullopt.
std::optional<UpdateOption> Update_Option_From_Index(int index) {
    if (index < 0 || index > 2) return std::nullopt;
    return static_cast<UpdateOption>(index);
}

std::string UpdateChoices::Device_Address() const {
    if (const std::optional<Ipv4Address> address = Device_Address_From_Fields(ipFields))
        return Dotted_Address(*address);
    // Fields that are no address are joined as typed: "a", "1", "2", "3" gives "a.1.2.3".
    return ipFields[0] + "." + ipFields[1] + "." + ipFields[2] + "." + ipFields[3];
}

std::optional<Message> UpdateChoices::Address_Failure() const {
    return Device_Address_Failure(Device_Address_From_Fields(ipFields), Device_Address());
}

std::filesystem::path Firmware_Image_Path(const SharedState& state) { return state.Master_Path / "Img40518.sim"; }

std::filesystem::path Update_Script_Path(const SharedState& state) { return state.Prog_Path / "Ethernet_Update.xml"; }

void Build_Update_Script(pugi::xml_document& doc, const SharedState& state, const UpdateChoices& choices) {
    // Anything the document held before is dropped, so the same document can be built again.
    doc.reset();
    pugi::xml_node root = doc.append_child("Ethernet_Update");
    Add_Text(root, "Version", "1000");
    Add_Text(root, "Title", "Korvalen - CS40518 Ethernet Update");
    Add_Text(root, "IP_Address_Dev", choices.Device_Address());
    Add_Text(root, "Application_Port", "10000");
    Add_Text(root, "Boot_Port", "2008");
    Add_Text(root, "Boot_Port_Sec", "2007");
    Add_Text(root, "Address_Protection", "0x07800");
    Add_Text(root.append_child("Protections"), "Protection", "0x219");

    // The last operation sends the converter back to its application.
    pugi::xml_node operations = root.append_child("Operations");
    // Firmware only gives one operation, which also goes to the application. Configuration only
    // gives bank 1, then bank 2 with go-to-application. Both give firmware, bank 1 and bank 2, and
    // only bank 2 goes to the application.
    const bool firmware = choices.option != UpdateOption::Configuration;
    const bool configuration = choices.option != UpdateOption::Firmware;
    if (firmware)
        Add_Operation(operations, {Firmware_Image_Path(state), "0x8000", "1", "1"}, choices.readBack, !configuration);
    if (configuration) {
        Add_Operation(operations, {Bank1_File(state.Project_Path), "0x07000", "2", "0"}, choices.readBack, false);
        Add_Operation(operations, {Bank2_File(state.Project_Path), "0x80000", "2", "0"}, choices.readBack, true);
    }
}

std::optional<Message> Script_Path_Failure(const SharedState& state) {
    // The project folder is checked first; the first folder that fails is the one reported.
    for (const std::filesystem::path& folder : {state.Project_Path, state.Master_Path}) {
        // As the system names it; on Windows a name whose UTF-16 has no UTF-8 form does not come back whole.
        const std::string bytes = Utf8_From_Path(folder);
        const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes 0x00 to 0x1F and 0x7F count as control characters.
            return byte < 0x20 || byte == 0x7F;
        });
        // A folder passes only when its bytes are valid UTF-8 and read back as the same path.
        if (!control && Is_Valid_Utf8(bytes) && Path_From_Utf8(bytes) == folder) continue;
        std::string shown;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            // Every byte outside printable ASCII is escaped, also the bytes of valid non-ASCII
            // UTF-8: a tab shows as \x09 and the byte 0xC3 as \xC3.
            if (byte < 0x20 || byte >= 0x7F) {
                // "\xNN" and its terminating zero need 5 of the 8 bytes.
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02X", byte);
                shown += escape;
            } else {
                shown += c;
            }
        }
        return Message{1061, shown};
    }
    return std::nullopt;
}

std::filesystem::path Compile_XML_Parameter_New_Boot(const SharedState& state, const UpdateChoices& choices) {
    // The document exists only for this call; the written file is its only result.
    pugi::xml_document doc;
    Build_Update_Script(doc, state, choices);
    const std::filesystem::path script = Update_Script_Path(state);
    Save_Xml_Atomically(doc, script);
    return script;
}

}  // namespace cs
