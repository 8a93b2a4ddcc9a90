/*
 * Decides what a paste puts into a grid cell from the column's kind alone, without opening an
 * editor. Pasted_Cell_Text first asks Cell_Takes_Text. A pick list then matches one of its
 * choices, a multi-line cell takes the clipboard whole, and other text cells take its first line
 * cut to kOneLineCellLimit.
 */
#include "tables/cell_edits.h"

#include <algorithm>
#include <cctype>

#include "foundation/helpers.h"

namespace cs {
namespace {

bool Same_Ignoring_Case(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A one-line editor pastes up to the first line break, as far as it holds.
std::string First_Line(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.size() > kOneLineCellLimit) {
        line.resize(kOneLineCellLimit);
        // Never cut a UTF-8 sequence in two.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
        // Once the continuation bytes (10xxxxxx) are gone, a last byte with its high bit set is
        // the lead byte of a cut sequence, so it goes too; a three-byte character cut after its
        // second byte loses both bytes.
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80) != 0) line.pop_back();
    }
    return line;
}

}  // namespace

bool Cell_Takes_Text(const GridData& grid, int col) {
    switch (grid.Column(col).kind) {
    case CellKind::Text:
    case CellKind::MultiLineText:
    case CellKind::PickList:
    case CellKind::EditableList: return true;
    case CellKind::RowNumber:
    case CellKind::CheckText:
    case CellKind::CheckState: return false;
    }
    // Reached only for a kind value outside the enumerators.
    return false;
}

std::optional<std::string> Pasted_Cell_Text(const GridData& grid, int col, const std::string& clipboard) {
    if (!Cell_Takes_Text(grid, col)) return std::nullopt;
    switch (grid.Column(col).kind) {
    case CellKind::MultiLineText: return clipboard;
    case CellKind::PickList: {
        const std::string wanted = Trim(clipboard);
        const std::vector<std::string>& choices = grid.Choices(col);
        // An exact match wins over a case-insensitive one, so with choices "Abc" and "ABC",
        // pasting "ABC" gives "ABC".
        if (const auto exact = std::find(choices.begin(), choices.end(), wanted); exact != choices.end()) return *exact;
        for (const std::string& choice : choices)
            if (Same_Ignoring_Case(choice, wanted)) return choice;
        return std::nullopt;
    }
    default: return First_Line(clipboard);
    }
}

}  // namespace cs
