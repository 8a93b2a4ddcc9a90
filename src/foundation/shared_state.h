#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/project_files.h"
#include "foundation/text_table.h"

namespace cs {

// Fixed texts of this build.
inline constexpr const char* Title_Text = "Korvalen - Configurator CS40518 - IEC61850 Server / EtherNet/IP ";
inline constexpr const char* SW_Code = "CS40518";
inline constexpr const char* SW_Desc = "IEC61850 Server / EtherNet/IP - Converter";
inline constexpr const char* SW_Version = "1.000";
inline constexpr const char* Default_Device_IP = "192.168.2.205";

// The copied row shared by every table window: cells of columns 1..last in column order, and for grids
// whose check boxes keep a separate state, which of those columns were check boxes.
struct RowClipboard {
    std::vector<std::string> cells;
    std::vector<bool> isCheckBox;
};

// Everything the windows share for the whole run. One object, owned by the application (or by a
// test) and handed to each window.
struct SharedState {
    TextTable Text_Table;

    std::filesystem::path Prog_Path;
    std::filesystem::path Master_Path;
    std::filesystem::path Projects_Path;
    std::filesystem::path Language_Path;

    std::string Project_Name;
    std::filesystem::path Project_Path;  // empty: no configuration open
    ProjectFiles Files;

    std::string Device_IP = Default_Device_IP;
    std::string Language = "English";
    bool Enable_Internet = false;
    bool Enable_Update = false;
    bool Enable_Jump_Field_Tables = false;
    bool Double_Click_Auto_Size = false;

    int Update_Option_Index = 0;
    bool Update_Read_Back = true;

    RowClipboard Row_Clipboard;

    bool Is_Project_Open() const { return !Project_Path.empty(); }

    // Program folder and the three folders beside the program.
    void Set_Program_Folder(const std::filesystem::path& progPath);
    // The project file paths from Project_Path.
    void Set_Files() { Files = Make_Project_Files(Project_Path); }
};

// The folder of the running program as the system names it, byte for byte (a name need not be UTF-8);
// the working folder when the system cannot tell.
std::filesystem::path Executable_Folder();
// The program's arguments after its name, as UTF-8 (on Windows taken from the system's UTF-16 command
// line, so that no name is lost to the ANSI code page).
std::vector<std::string> Program_Arguments(int argc, char** argv);

}  // namespace cs
