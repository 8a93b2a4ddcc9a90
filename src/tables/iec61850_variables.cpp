/*
 * Builds the schema of the IEC 61850 variable table and checks its enabled rows before they are
 * kept. Iec61850_Variables_Schema gives one grid of 50 data rows keyed on the name column.
 * Controllo_Dati_Iec61850 walks the saved rows in order and skips those whose trimmed Enable text
 * is not "Y". It hands every other row to Check_Row and stops at the first failure. The short
 * overload only supplies the separator from Get_Decimal_Separator.
 */
#include "tables/iec61850_variables.h"

#include <algorithm>
#include <cctype>

#include "foundation/helpers.h"
#include "foundation/one_byte_text.h"

namespace cs {

TableSchema Iec61850_Variables_Schema() {
    GridSchema grid;
    grid.name = "ACG";
    grid.dataRows = 50;
    // Saved_Row_Count stops at the first row whose name is blank, so rows below an empty name are
    // neither saved nor checked.
    grid.keyColumn = kIecName;
    // Entry 0 is the row-number column and the rest must stay in the order of Iec61850Column
    // (Enable 1 through Mnemonic 12), since the checks read cells by those enum values.
    grid.columns = {
        RowNumberColumn(914),
        EnableColumn(915, 50, 922, kLightOrange),
        TextColumn(916, "Name", 250, 923, kLightCyan),
        PickColumn(917, "Type", 80, 924, {"Int", "Float", "Digital (Bit)"}, kLightGreen),
        TextColumn(918, "Length", 65, 925, kLightGreen),
        FlagColumn(919, "ReadOnly", 65, 926, kLightYellow),
        TextColumn(920, "Position", 80, 927, kLightPink),
        PickColumn(932, "StartBit", 60, 935, Number_Choices(0, 7), kLightPink),
        PickColumn(933, "Conversion", 75, 936, {"None", "Int to Float", "Float to Int"}, kLightBlue),
        EditListColumn(934, "MultiplicationFactor", 75, 937, {"None"}, kLightBlue),
        FlagColumn(942, "Swap", 45, 944, kLightBlue),
        FlagColumn(943, "SwapWord", 80, 945, kLightBlue),
        TextColumn(921, "Mnemonic", 128, 928),
    };
    return TableSchema{.root = "IEC61850_Variables", .version = "1.000", .deleteConfirmText = 931, .grids = {grid}};
}

namespace {

// Trims and upper-cases the text, so " none " and "None" both count as the factor being left out.
bool Is_None(const std::string& text) {
    std::string upper = Trim(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper == "NONE";
}

Message Row_Error(int row, int text) { return Message{929, std::to_string(row), text}; }

// The checks of one enabled row, in the order they are reported.
std::optional<Message> Check_Row(const GridData& grid, int row, int NByte_IN, char decimalSeparator) {
    // Text that does not parse becomes -1, so an empty or non-numeric length fails the 1..4 range
    // just as 0 or 5 would.
    const int64_t length = Str_To_Int_Def(grid.Text(row, kIecLength), -1);
    if (length < 1 || length > 4) return Row_Error(row, 941);
    const int64_t position = Str_To_Int_Def(grid.Text(row, kIecPosition), -1);
    // Valid positions are 0..NByte_IN-1. With the default 1438 the message gets "1437" appended as
    // the highest allowed position.
    if (position < 0 || position >= NByte_IN) {
        Message message = Row_Error(row, 930);
        message.parts.emplace_back(std::to_string(NByte_IN - 1));
        return message;
    }
    // Only the exact type text "Digital (Bit)" needs a start bit, and a start bit of only spaces
    // counts as missing.
    if (grid.Text(row, kIecType) == "Digital (Bit)" && Trim(grid.Text(row, kIecStartBit)).empty())
        return Row_Error(row, 938);
    if (Trim(grid.Text(row, kIecConversion)).empty()) return Row_Error(row, 939);
    float factor = 0;
    const std::string& multiplication = grid.Text(row, kIecMultiplicationFactor);
    // The factor is parsed only to prove it is a number in the given decimal mark; the value
    // itself is dropped.
    if (!Is_None(multiplication) && !Convert_Real(multiplication, decimalSeparator, factor)) return Row_Error(row, 940);
    if (std::optional<Message> failure = One_Byte_Text_Failure(grid.Text(row, kIecName), "Name")) {
        // The name check's message gets text 929 and "row: " put in front, so it reads like the
        // other row errors.
        failure->parts.insert(failure->parts.begin(), {929, std::to_string(row) + ": "});
        return failure;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Message> Controllo_Dati_Iec61850(const GridData& grid, int NByte_IN) {
    return Controllo_Dati_Iec61850(grid, NByte_IN, Get_Decimal_Separator());
}

std::optional<Message> Controllo_Dati_Iec61850(const GridData& grid, int NByte_IN, char decimalSeparator) {
    const int rows = grid.Saved_Row_Count();
    for (int row = 1; row <= rows; ++row) {
        // Enable is compared as text, so any value other than "Y" after trimming, "N" or empty
        // alike, leaves the row unchecked.
        if (Trim(grid.Text(row, kIecEnable)) != "Y") continue;
        if (std::optional<Message> failure = Check_Row(grid, row, NByte_IN, decimalSeparator)) return failure;
    }
    return std::nullopt;
}

}  // namespace cs
