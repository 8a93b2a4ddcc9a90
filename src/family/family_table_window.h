#pragma once
#include <algorithm>
#include <cstddef>

#include "family/window_entry.h"
#include "family/window_registry.h"
#include "tables/table_window.h"

namespace cs {

// What a table window takes from its registry entry: its table, file, texts and size.
TableWindowConfig Table_Window_Config(const WindowEntry& entry);

// A family table window made from its registry entry alone: the entry's table, texts and size, its file,
// and its checks on OK.
class FamilyTableWindow : public TableWindow {
public:
    FamilyTableWindow(SharedState& state, const WindowEntry& entry, QWidget* parent = nullptr);

protected:
    std::optional<Message> Check(const TableData& data) const override;

private:
    const WindowEntry& entry_;
};

// A window's name as a template argument.
template <std::size_t N>
struct WindowName {
    constexpr WindowName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// The window of the registry entry Name as a type of its own, for code that makes it by its class name.
template <WindowName Name>
class FamilyTableWindowOf : public FamilyTableWindow {
public:
    explicit FamilyTableWindowOf(SharedState& state, QWidget* parent = nullptr)
        : FamilyTableWindow(state, Window_Entry(Name.text), parent) {}
};

using TFReceiveCAN = FamilyTableWindowOf<"TFReceiveCAN">;
using TFTransmitCAN = FamilyTableWindowOf<"TFTransmitCAN">;
using TFSet_PDO_Access = FamilyTableWindowOf<"TFSet_PDO_Access">;
using TFSet_SDO_Client_Access = FamilyTableWindowOf<"TFSet_SDO_Client_Access">;
using TFSet_SDO_Server_Access = FamilyTableWindowOf<"TFSet_SDO_Server_Access">;
using TFDNet = FamilyTableWindowOf<"TFDNet">;
using TFReceiveJ1939 = FamilyTableWindowOf<"TFReceiveJ1939">;
using TFTransmitJ1939 = FamilyTableWindowOf<"TFTransmitJ1939">;
using TFKNXAccess = FamilyTableWindowOf<"TFKNXAccess">;
using TFReceiveNMEA = FamilyTableWindowOf<"TFReceiveNMEA">;
using TFTransmitNMEA = FamilyTableWindowOf<"TFTransmitNMEA">;
using TFSNMPManagerAccess = FamilyTableWindowOf<"TFSNMPManagerAccess">;
using TFSNMP_Trap_Access = FamilyTableWindowOf<"TFSNMP_Trap_Access">;

}  // namespace cs
