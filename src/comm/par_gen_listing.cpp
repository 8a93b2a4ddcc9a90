/*
 * Turns a parameter set into captioned lines grouped by panel for a printed record. It walks the
 * window order and leaves out rows that are not stored or that are always off. A box and the field
 * sharing its row are merged into one line.
 */
#include "comm/par_gen_listing.h"

#include "comm/par_gen_fields.h"

namespace cs {
namespace {

// Empty octets still get their dots, so an empty second octet prints as "192..0.1".
std::string Address(const Octets& octets) { return octets[0] + "." + octets[1] + "." + octets[2] + "." + octets[3]; }

// A field's value as printed: flags as yes/no, addresses dotted, long texts summed up, secrets masked.
ParGenListedValue Listed(const ParGen& p, const ParGenField& field, const std::string& yes, const std::string& no) {
    // The tests run in this order because std::get below is reached only for string members.
    if (const auto* flag = std::get_if<bool ParGen::*>(&field.member)) return {field.caption, p.**flag ? yes : no};
    if (const auto* octets = std::get_if<Octets ParGen::*>(&field.member)) return {field.caption, Address(p.**octets)};
    const std::string& text = p.*std::get<std::string ParGen::*>(field.member);
    // The secret test comes before the long-text test, so tlsKey, which is both, is masked and
    // never summarised. An empty secret prints empty.
    if (field.Has(field_trait::kSecret)) return {field.caption, text.empty() ? std::string() : kMaskedValue, true};
    if (field.editor == ParGenEditor::Long_Text) return {field.caption, Long_Text_Summary(text)};
    return {field.caption, text};
}

}  // namespace

std::string Long_Text_Summary(const std::string& text) {
    if (text.empty()) return {};
    // find_first_of returning npos keeps the whole text as the first line.
    std::string first = text.substr(0, text.find_first_of("\r\n"));
    // Only the first line is cut. The byte count is still the size of the whole text.
    if (first.size() > 64) first = first.substr(0, 64) + "…";
    return first + " (" + std::to_string(text.size()) + " bytes)";
}

std::vector<ParGenListedPanel> List_ParGen(const ParGen& p, const std::string& yes, const std::string& no) {
    std::vector<ParGenListedPanel> panels;
    // Panels are made in kParGenPanels order, which matches the ParGenPanel enum, so the enum
    // value indexes them below.
    for (const ParGenPanelInfo& panel : kParGenPanels) panels.push_back({panel.caption, {}});
    const ParGenField* previous = nullptr;
    for (const ParGenField* field : ParGen_Window_Order()) {
        // Values the user cannot set are left out.
        if (!field->Stored() || field->Has(field_trait::kAlwaysOff)) continue;
        std::vector<ParGenListedValue>& values = panels[static_cast<size_t>(field->panel)].values;
        const ParGenListedValue value = Listed(p, *field, yes, no);
        // A gateway's box and address share their row, and one line: "yes, 192.168.0.1".
        if (previous && previous->panel == field->panel && previous->row == field->row)
            values.back().value += ", " + value.value;
        else
            values.push_back(value);
        previous = field;
    }
    return panels;
}

}  // namespace cs
