#pragma once
#include <QDialog>
#include <span>

#include "family/window_entry.h"

namespace cs {

// A window class that a registry entry names: its name and how to make it.
struct WindowClass {
    const char* window;
    QDialog* (*make)(SharedState& state, QWidget* parent);
};

template <class Window>
constexpr WindowClass Class_Of(const char* window) {
    return {window, [](SharedState& state, QWidget* parent) -> QDialog* { return new Window(state, parent); }};
}

// The entry's window made by the class of `classes` that bears its name; nullptr when none does.
QDialog* Make_By_Class(std::span<const WindowClass> classes, SharedState& state, const WindowEntry& entry,
                       QWidget* parent);

// The window of a registry entry of the family: its own class where it is more than its table, else a
// FamilyTableWindow made from the entry. nullptr for an entry of neither kind.
QDialog* Make_Family_Window(SharedState& state, const WindowEntry& entry, QWidget* parent);

}  // namespace cs
