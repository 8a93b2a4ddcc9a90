/*
 * Makes the dialog for a family registry entry. Windows with behaviour of their own are found by
 * name in kOwnClasses, and Class_Of supplies a constructor call for each. Any other entry that has
 * a look gets a generic FamilyTableWindow.
 */
#include "family/family_windows.h"

#include <string_view>

#include "family/family_table_window.h"
#include "family/tfbacnetaccess.h"
#include "family/tfbacnetslavesetaccess.h"
#include "family/tfdefoffset.h"
#include "family/tfmodbus_tcp_master_set_access.h"
#include "family/tfmqtt_set_topic.h"
#include "family/tfsetaccess.h"

namespace cs {
namespace {

// The family's windows that do more than edit their table.
constexpr WindowClass kOwnClasses[] = {
    Class_Of<TFSetAccess>("TFSetAccess"),
    Class_Of<TFModbus_TCP_Master_Set_Access>("TFModbus_TCP_Master_Set_Access"),
    Class_Of<TFBACnetAccess>("TFBACnetAccess"),
    Class_Of<TFBACnetSlaveSetAccess>("TFBACnetSlaveSetAccess"),
    Class_Of<TFDefOffset>("TFDefOffset"),
    Class_Of<TFMQTT_Set_Topic>("TFMQTT_Set_Topic"),
};

}  // namespace

// Linear search that compares names as string_view, so the characters are compared rather than the
// pointers; the first matching class wins.
QDialog* Make_By_Class(std::span<const WindowClass> classes, SharedState& state, const WindowEntry& entry,
                       QWidget* parent) {
    for (const WindowClass& own : classes)
        if (std::string_view(own.window) == entry.window) return own.make(state, parent);
    return nullptr;
}

QDialog* Make_Family_Window(SharedState& state, const WindowEntry& entry, QWidget* parent) {
    // Own classes are tried first, so entries such as TFSetAccess, which also carry a look, get
    // their own window rather than the generic one.
    if (QDialog* window = Make_By_Class(kOwnClasses, state, entry, parent)) return window;
    // An entry with neither an own class nor a look yields nullptr, which the caller must handle.
    return entry.look ? new FamilyTableWindow(state, entry, parent) : nullptr;
}

}  // namespace cs
