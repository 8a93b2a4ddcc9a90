/*
 * Builds the column descriptions that table schemas are made of. Each public builder passes its
 * kind to one shared helper, which fills the title, attribute, kind, width, hint and colour. The
 * builder then adds only what its kind needs: choices for lists, reset and absent texts for check
 * boxes. Every other field keeps ColumnSchema's default.
 */
#include "tables/table_schema.h"

#include <utility>

namespace cs {
namespace {

// Fields not set here keep their defaults: no choices, empty reset text, no absent text, not
// hidden, no mapping functions.
ColumnSchema Column(int header, std::string attribute, CellKind kind, int width, int hint, Rgb colour) {
    ColumnSchema column;
    column.header = header;
    column.attribute = std::move(attribute);
    column.kind = kind;
    column.width = width;
    column.hint = hint;
    column.colour = colour;
    return column;
}

}  // namespace

ColumnSchema RowNumberColumn(int header, int width) {
    // The empty attribute keeps the row-number column out of the file, both when writing and when
    // reading.
    return Column(header, "", CellKind::RowNumber, width, kNoText, kWhite);
}

ColumnSchema TextColumn(int header, std::string attribute, int width, int hint, Rgb colour) {
    return Column(header, std::move(attribute), CellKind::Text, width, hint, colour);
}

ColumnSchema MultiLineColumn(int header, std::string attribute, int width, int hint, Rgb colour) {
    return Column(header, std::move(attribute), CellKind::MultiLineText, width, hint, colour);
}

ColumnSchema PickColumn(int header, std::string attribute, int width, int hint, std::vector<std::string> choices,
                        Rgb colour) {
    ColumnSchema column = Column(header, std::move(attribute), CellKind::PickList, width, hint, colour);
    column.choices = std::move(choices);
    return column;
}

ColumnSchema EditListColumn(int header, std::string attribute, int width, int hint, std::vector<std::string> choices,
                            Rgb colour) {
    ColumnSchema column = Column(header, std::move(attribute), CellKind::EditableList, width, hint, colour);
    column.choices = std::move(choices);
    return column;
}

ColumnSchema CheckTextColumn(int header, std::string attribute, int width, int hint, Rgb colour, std::string resetText,
                             std::optional<std::string> absentText) {
    ColumnSchema column = Column(header, std::move(attribute), CellKind::CheckText, width, hint, colour);
    column.resetText = std::move(resetText);
    column.absentText = std::move(absentText);
    return column;
}

ColumnSchema EnableColumn(int header, int width, int hint, Rgb colour) {
    // Ticked after a reset. No absent text is given, so a missing attribute keeps the reset "Y".
    return CheckTextColumn(header, "Enable", width, hint, colour, "Y");
}

ColumnSchema FlagColumn(int header, std::string attribute, int width, int hint, Rgb colour) {
    // Empty after a reset, so the box is unticked. A file lacking the attribute gives "N", which
    // is also unticked.
    return CheckTextColumn(header, std::move(attribute), width, hint, colour, "", "N");
}

ColumnSchema CheckStateColumn(int header, std::string attribute, int width, int hint, Rgb colour, bool tickedOnReset) {
    ColumnSchema column = Column(header, std::move(attribute), CellKind::CheckState, width, hint, colour);
    // The reset state is kept as one character of text: "Y" when ticked, "N" otherwise.
    column.resetText = std::string(1, tickedOnReset ? 'Y' : 'N');
    return column;
}

ColumnSchema Hidden(ColumnSchema column) {
    column.hidden = true;
    return column;
}

std::vector<std::string> Number_Choices(int first, int last) {
    std::vector<std::string> choices;
    // Number_Choices(0, 7) gives the eight strings "0" to "7". If first is greater than last, the
    // list is empty.
    for (int n = first; n <= last; ++n) choices.push_back(std::to_string(n));
    return choices;
}

}  // namespace cs
