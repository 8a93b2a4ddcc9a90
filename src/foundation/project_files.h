#pragma once
#include <filesystem>
#include <string_view>

#include "foundation/path_text.h"

namespace cs {

// The file names of this model's three project files.
inline constexpr const char* ParGen_File = "ParGen.xml";
inline constexpr const char* TLS_Known_Cert_File = "TLS_Known_Cert.xml";
inline constexpr const char* IEC61850_Variables_File = "IEC61850_Variables.xml";

// Where the project files of the open configuration lie (empty folder part when none is open). This
// model's files are named here; every other table file is found by its name, which its window's entry
// carries, so that a new table window needs nothing here.
struct ProjectFiles {
    std::filesystem::path Folder;
    std::filesystem::path ParGen;
    std::filesystem::path TLS_Known_Cert;
    std::filesystem::path IEC61850_Variables;

    // The project file of that name: "CAN_Rec_Frames.xml".
    std::filesystem::path In(std::string_view fileName) const { return Folder / Path_From_Utf8(fileName); }
};

// The project's files in the folder projectPath.
ProjectFiles Make_Project_Files(const std::filesystem::path& projectPath);

}  // namespace cs
