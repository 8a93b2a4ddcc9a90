/*
 * Turns a registry entry's TableLook into a TableWindow configuration and routes the window's OK
 * check to the entry's own check function.
 */
#include "family/family_table_window.h"

#include <QString>
#include <stdexcept>

namespace cs {

// All texts are numbered from look.textBase: caption base, description base+1, first button
// caption base+2, its hint base+8. For TFDNet, base 3000 gives 3000, 3001, 3002 and 3008. An entry
// without a look throws logic_error.
TableWindowConfig Table_Window_Config(const WindowEntry& entry) {
    if (!entry.look) throw std::logic_error(std::string(entry.window) + " is no table window");
    const TableLook& look = *entry.look;
    return TableWindowConfig{.schema = look.schema(),
                             .file = entry.file,
                             .caption = look.textBase,
                             .description = look.textBase + 1,
                             .firstButtonCaption = look.textBase + 2,
                             .firstButtonHint = look.textBase + 8,
                             .clientWidth = look.clientWidth,
                             .clientHeight = look.clientHeight};
}

FamilyTableWindow::FamilyTableWindow(SharedState& state, const WindowEntry& entry, QWidget* parent)
    : TableWindow(state, Table_Window_Config(entry), parent), entry_(entry) {
    setObjectName(QString::fromLatin1(entry.window));
}

// The OK check is whatever function the entry carries, so the class itself holds no table rules.
std::optional<Message> FamilyTableWindow::Check(const TableData& table) const { return entry_.check(table); }

}  // namespace cs
