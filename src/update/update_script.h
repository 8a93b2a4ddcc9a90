#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/message.h"
#include "foundation/shared_state.h"

namespace cs {

// What the update writes into the converter, in the order of the options list.
enum class UpdateOption { FirmwareAndConfiguration = 0, Firmware = 1, Configuration = 2 };

// The options list index as an option; nullopt for an index the list does not have.
std::optional<UpdateOption> Update_Option_From_Index(int index);

// The user's choices of the update window: the four address fields as typed, the option and Read Back.
struct UpdateChoices {
    std::array<std::string, 4> ipFields{"0", "0", "0", "0"};
    UpdateOption option = UpdateOption::FirmwareAndConfiguration;
    bool readBack = true;

    // The device address as the echo test, the script and Device_IP use it: the four fields read as
    // decimal numbers and written without leading zeros; the fields joined with "." when they are no
    // address (Address_Failure then says so).
    std::string Device_Address() const;
    // Why the fields cannot name the device (Device_Address_Failure), or nullopt when they can.
    std::optional<Message> Address_Failure() const;
};

// The firmware image the updater writes, from MASTER (the banks are those of image/banks.h).
std::filesystem::path Firmware_Image_Path(const SharedState& state);

// The script the updater reads, beside the program.
std::filesystem::path Update_Script_Path(const SharedState& state);

// The whole script document for these choices (no declaration; written with the program's XML flags).
void Build_Update_Script(pugi::xml_document& doc, const SharedState& state, const UpdateChoices& choices);

// Why the script could not name the project's bank files or the firmware image: a folder path holding a
// control character or bytes that are not UTF-8 cannot be written as well-formed XML text. Text 1061 and
// the path (such bytes shown as \xNN), or nullopt when both paths can be named.
std::optional<Message> Script_Path_Failure(const SharedState& state);

// Builds the script and replaces Ethernet_Update.xml in the program folder with it. Throws UserError when
// the file cannot be written. Returns the script's path.
std::filesystem::path Compile_XML_Parameter_New_Boot(const SharedState& state, const UpdateChoices& choices);

}  // namespace cs
