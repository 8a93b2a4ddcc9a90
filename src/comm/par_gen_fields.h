#pragma once
#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "comm/par_gen.h"

namespace cs {

// The one description of the communication parameters: each row is one field of the window and, when it
// is stored, its element(s) of ParGen.xml. The file's reader and writer, the checks, the printed listing
// and the window (creation, texts, load, save, dot-key chains, layout rules) all work from this table.

// The window's five panels, in window order.
enum class ParGenPanel { Ethernet_Connection, IEC61850_Server, TLS_Server, EtherNetIP, NTP };

struct ParGenPanelInfo {
    const char* object;  // the panel's object name
    int caption;         // its caption, numbered "1. " to "5. " in this order
};
inline constexpr std::array<ParGenPanelInfo, 5> kParGenPanels{{
    {"CP_Ethernet_Connection", 1932},
    {"CP_IEC61850_Server", 406},
    {"CP_TLS_Server", 411},
    {"CP_EtherNetIP", 1612},
    {"CP_NTP", 1916},
}};

// Rows of the TLS panel's grid. Between its fields the window shows the key and certificate summaries
// with their buttons (the *Info rows and the new-key row).
namespace tls_panel_row {
inline constexpr int kEnable = 0;
inline constexpr int kKey = 1;
inline constexpr int kKeyInfo = 2;
inline constexpr int kKeyPassword = 3;
inline constexpr int kNewKey = 4;
inline constexpr int kServerCert = 5;
inline constexpr int kServerCertInfo = 6;
inline constexpr int kRootCert = 7;
inline constexpr int kRootCertInfo = 8;
inline constexpr int kKnownCert = 9;
}  // namespace tls_panel_row

enum class ParGenEditor {
    Line,            // one-line text field
    Long_Text,       // multi-line field for pasted keys and certificates
    Dotted_Address,  // four fields of a dotted address, named object1 to object4, chained by the "." key
    Check,           // check box; a flag
};

// How an element's text becomes its value.
enum class ParGenReading {
    Plain,    // texts verbatim; a flag is on only for the exact text "1"
    Integer,  // a flag on when its text reads as the integer 1 ("01" and "+1" too)
    Unread,   // written, never read: the value keeps its default
};

// Behaviour of a field beyond its kind.
namespace field_trait {
inline constexpr unsigned kRelayout = 1;   // toggling the box runs the window's layout again
inline constexpr unsigned kNoChange = 2;   // toggling the box alone does not count as an edit
inline constexpr unsigned kAlwaysOff = 4;  // a box always unchecked and disabled (the model lacks the feature)
inline constexpr unsigned kOneByte = 8;    // the device keeps the text one byte per character
inline constexpr unsigned kSecret = 16;    // a printed listing shows only whether it is set
}  // namespace field_trait

// The member of ParGen a field holds; none for a field that is shown only.
using ParGenMember = std::variant<std::monostate, std::string ParGen::*, Octets ParGen::*, bool ParGen::*>;

struct ParGenField {
    // The window.
    const char* object = nullptr;  // the editor's object name (of octets: the prefix of their four names)
    const char* label = nullptr;   // the caption label in front of the editor; none for a box
    ParGenPanel panel = ParGenPanel::Ethernet_Connection;
    int row = 0;
    ParGenEditor editor = ParGenEditor::Line;
    int maxLength = 0;  // characters the field takes; 0 for no limit
    int caption = 0;    // text of the label or the box; 0 for none
    int hint = 0;       // text of the editor's hint; of octets the first of four consecutive texts
    // ParGen.xml.
    const char* element = nullptr;  // element name (of octets: the prefix of four names ending 1 to 4)
    ParGenMember member{};
    const char* older = nullptr;  // name (prefix) in earlier versions of the file, read when the current is missing
    ParGenReading reading = ParGenReading::Plain;
    const char* initial = "";  // the value of a missing element; an address as "192.168.0.10", a flag "0" or "1";
                               // of a field that is not stored, the text it always shows
    // Checks and listing.
    int failure = 0;  // Controllo_Dati's message about the field; of octets the first of four consecutive
    unsigned traits = 0;

    bool Stored() const { return element != nullptr; }
    bool Has(unsigned trait) const { return (traits & trait) != 0; }
};

// Every field in file order (the shown-only fields among them have no element).
std::span<const ParGenField> ParGen_Fields();

// The row of a member; a member without a row is a programming error (std::logic_error).
const ParGenField& ParGen_Field(const ParGenMember& member);

// The fields in window order: by panel, by row, a box before the fields that share its row.
std::vector<const ParGenField*> ParGen_Window_Order();

// The element names of a field: one, or four for an address (prefix1 to prefix4). Empty without a name.
std::vector<std::string> Element_Names(const char* name, ParGenEditor editor);

}  // namespace cs
