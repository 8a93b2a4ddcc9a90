#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cs {

class GridData;

// No text-table entry (a column without a hint, a window without tab pages).
inline constexpr int kNoText = -1;

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

// The cell colours of the table windows.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightOrange{255, 216, 176};
inline constexpr Rgb kLightCyan{224, 250, 254};
inline constexpr Rgb kLightGreen{168, 255, 168};
inline constexpr Rgb kLightYellow{255, 255, 168};
inline constexpr Rgb kLightPink{252, 214, 244};
inline constexpr Rgb kLightBlue{213, 213, 255};

enum class CellKind {
    RowNumber,      // column 0: the row's number; never stored in the file
    Text,           // free text on one line
    MultiLineText,  // free text that may hold line breaks (certificates)
    PickList,       // one of the column's choices
    EditableList,   // one of the choices or any typed text
    CheckText,      // check box whose state is the cell text: "Y" ticked, anything else unticked
    CheckState,     // check box with a state of its own beside the text; stored as "Y"/"N"
};

struct ColumnSchema {
    int header = kNoText;     // text number of the column title
    std::string attribute{};  // attribute in the file; empty: the column is neither written nor read
    CellKind kind = CellKind::Text;
    int width = 64;      // pixels
    int hint = kNoText;  // text number of the header hint
    Rgb colour = kWhite;
    std::vector<std::string> choices{};  // pick and editable lists; a window may replace them at run time

    // What a freshly shown or inserted row holds: the text, or for CheckState "Y" for a ticked box.
    std::string resetText{};
    // What an absent attribute gives; nullopt keeps the reset value.
    std::optional<std::string> absentText{};

    bool hidden = false;              // hidden at creation; a window may show or hide it at run time
    bool recordsChoiceIndex = false;  // a combo change stores the chosen item's index in the cell

    // Columns whose file value is not the cell text (an index into a list, for example). Either may be
    // left empty; the cell text is then written, or the attribute's text put into the cell.
    std::function<std::string(const GridData&, int row)> toAttribute{};
    std::function<void(GridData&, int row, const std::string& value)> fromAttribute{};

    bool Is_Check_Box() const { return kind == CellKind::CheckText || kind == CellKind::CheckState; }
};

// One grid of a table window.
struct GridSchema {
    std::string name{};     // the grid's object name: "ACG", "ASG", "ACG_Modbus_Read"
    std::string section{};  // element holding this grid's rows under the root; empty: the root holds them
    std::string page{};     // object name of the grid's tab page ("TS_Modbus_Read"); empty: no tab pages
    int pageCaption = kNoText;
    int dataRows = 0;           // rows 1..dataRows; a window may change it at run time (Set_Data_Rows)
    int keyColumn = 1;          // the saved rows end before the first row whose key is blank
    bool keyTrimmed = true;     // false: only a truly empty key ends them, a key of blanks is kept
    bool usedTestTrims = true;  // paste: false counts a cell of blanks as used
    bool deleteShiftsVisibleOnly = false;
    int rowHeight = 0;                    // pixels; 0: the grid's standard height, rows not resizable
    std::vector<ColumnSchema> columns{};  // column 0 is the row-number column
};

// A table window's file and grids. One grid without a section: the root holds the rows; otherwise each
// grid's rows are under its section element, in grid order.
struct TableSchema {
    std::string root{};               // root element written
    std::string version{};            // "1.000": comment "SW_VERSION = 1.000" after the root
    int deleteConfirmText = kNoText;  // "Are you sure to delete the Row number "
    std::vector<GridSchema> grids{};

    bool Has_Sections() const { return grids.size() > 1 || (!grids.empty() && !grids.front().section.empty()); }
};

// Column builders, so that a schema reads like the column table of its window.
ColumnSchema RowNumberColumn(int header, int width = 40);
ColumnSchema TextColumn(int header, std::string attribute, int width, int hint, Rgb colour = kWhite);
ColumnSchema MultiLineColumn(int header, std::string attribute, int width, int hint, Rgb colour = kWhite);
ColumnSchema PickColumn(int header, std::string attribute, int width, int hint, std::vector<std::string> choices,
                        Rgb colour = kWhite);
ColumnSchema EditListColumn(int header, std::string attribute, int width, int hint, std::vector<std::string> choices,
                            Rgb colour = kWhite);
// Check box kept as "Y"/"N" text; reset and absent values as given.
ColumnSchema CheckTextColumn(int header, std::string attribute, int width, int hint, Rgb colour,
                             std::string resetText = "", std::optional<std::string> absentText = std::nullopt);
// The Enable column of the text-kind grids: "Y" after reset and when absent.
ColumnSchema EnableColumn(int header, int width, int hint, Rgb colour);
// A flag column (read only, swap, ...): empty after reset, "N" when absent from the file.
ColumnSchema FlagColumn(int header, std::string attribute, int width, int hint, Rgb colour = kWhite);
// Check box with a state of its own: ticked after reset when tickedOnReset; read unticked only for "N".
ColumnSchema CheckStateColumn(int header, std::string attribute, int width, int hint, Rgb colour, bool tickedOnReset);

ColumnSchema Hidden(ColumnSchema column);

// "first" .. "last" in decimal, for pick lists such as the start bit "0" to "7".
std::vector<std::string> Number_Choices(int first, int last);

}  // namespace cs
