#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "foundation/message.h"
#include "foundation/project_files.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// A button of the main window that shows its entry's window (caption and hint are text numbers).
struct WindowButton {
    const char* name = nullptr;  // "Btn_CAN_Rec_Frame"; nullptr: no button shows the window
    int caption = kNoText;
    int hint = kNoText;
};

// How a table window looks: its table, its texts (caption at textBase, the description at textBase + 1,
// the six buttons' captions from textBase + 2 and their hints from textBase + 8) and its client size. A
// window that is this and its checks alone is made from its entry, without a class of its own.
struct TableLook {
    TableSchema (*schema)() = nullptr;
    int textBase = kNoText;
    int clientWidth = 0;
    int clientHeight = 0;
};

// One window of the program (the main window and About aside): what validate, the compile, the CSV
// exchange and the window set need to know of it. The registry lists the entries in the order
// Change_Language follows.
struct WindowEntry {
    const char* window;          // its class and object name: "TFReceiveCAN"
    const char* file = nullptr;  // the name of the project file it edits, if any: "CAN_Rec_Frames.xml"
    // Reads the file (UserError when it is not well-formed) and returns the first failure of the window's
    // checks, or nothing when the file would be accepted.
    std::function<std::optional<Message>(const SharedState& state, const std::filesystem::path& file)> validate{};
    // For the tables that are grids: the table as the window holds it before reading its file (rows that
    // depend on other files counted), and the window's checks over its content. They let the CSV exchange
    // fill a table and check it as OK does.
    std::function<TableData(const SharedState& state)> empty{};
    std::function<std::optional<Message>(const TableData& table)> check{};
    WindowButton button{};
    std::optional<TableLook> look{};  // for the table windows
    int step = 0;                     // the main window's step whose button shows it; 0: none
    bool compiled = false;            // the compiler reads the file: it is checked before every compile too
    bool checkedWhenMissing = false;  // validate checks the values the window offers when the file is missing
};

}  // namespace cs
