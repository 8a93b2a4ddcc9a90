/*
 * Builds a byte map of a fixed-size data area from the variables placed in it, reports conflicts,
 * finds free space and writes the result as JSON. Build_Data_Map takes each variable's inclusive
 * byte range [first, last]. It records an overrun for each range that passes the size and compares
 * every pair for overlaps. It then sorts the findings by bytes and lists the runs of unheld bytes
 * as free. Bytes_Held serves both the free list and the placement helpers, which can leave out one
 * row so that a variable being edited does not block its own place. Bit variables share a byte
 * when their bit numbers differ.
 */
#include "tables/data_map.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace cs {
namespace {

bool Is_Bit(const MapVariable& var) { return var.bit.has_value(); }

// The bytes of the array each variable holds whole (bit variables excluded), ignoring one row.
std::vector<bool> Bytes_Held(const DataMap& map, int ignoredRow, bool withBits) {
    // Indexed 0 to size - 1; ranges are clipped to that, so a variable starting before 0 or ending
    // past the end marks only its inside bytes.
    std::vector<bool> held(static_cast<size_t>(map.size), false);
    for (const MapVariable& var : map.variables) {
        // With withBits false, bytes held only by bit variables stay unheld, so Next_Free_Bit can
        // still place bits there.
        if (var.row == ignoredRow || !var.Holds_Bytes() || (Is_Bit(var) && !withBits)) continue;
        for (int64_t b = std::max<int64_t>(var.first, 0); b <= var.last && b < map.size; ++b)
            held[static_cast<size_t>(b)] = true;
    }
    return held;
}

void Add_Pair_Findings(const MapVariable& a, const MapVariable& b, std::vector<MapFinding>& findings) {
    if (!a.Holds_Bytes() || !b.Holds_Bytes()) return;
    const int64_t first = std::max(a.first, b.first);
    const int64_t last = std::min(a.last, b.last);
    if (first > last) return;
    // The rows are stored lowest first, so a pair gives the same finding whichever variable came
    // first.
    const std::vector<int> rows{std::min(a.row, b.row), std::max(a.row, b.row)};
    if (Is_Bit(a) && Is_Bit(b)) {
        // Two bit variables on the same byte conflict only on the same bit; different bits give no
        // finding.
        if (*a.bit == *b.bit) findings.push_back({FindingKind::Overlap, rows, first, last});
    } else if (Is_Bit(a) || Is_Bit(b)) {
        // A bit variable meeting a byte variable is reported as Shared, which Has_Faults does not
        // count.
        findings.push_back({FindingKind::Shared, rows, first, last});
    } else {
        findings.push_back({FindingKind::Overlap, rows, first, last});
    }
}

void Append_Json_String(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                // Bytes from 0x80 up pass through unchanged, so UTF-8 names stay UTF-8.
                out += c;
            }
        }
    }
    out += '"';
}

}  // namespace

const char* Finding_Kind_Name(FindingKind kind) {
    switch (kind) {
    case FindingKind::Overlap: return "overlap";
    case FindingKind::Overrun: return "overrun";
    case FindingKind::Shared: return "shared";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool DataMap::Has_Faults() const {
    // Overlaps and overruns count as faults; Shared findings are only reported.
    return std::any_of(findings.begin(), findings.end(),
                       [](const MapFinding& finding) { return finding.kind != FindingKind::Shared; });
}

std::vector<const MapFinding*> DataMap::Findings_Of(int row) const {
    std::vector<const MapFinding*> found;
    for (const MapFinding& finding : findings)
        if (std::find(finding.rows.begin(), finding.rows.end(), row) != finding.rows.end()) found.push_back(&finding);
    return found;
}

std::vector<const MapVariable*> DataMap::Holders(int64_t byte) const {
    std::vector<const MapVariable*> holders;
    for (const MapVariable& var : variables)
        if (var.Holds_Bytes() && var.first <= byte && byte <= var.last) holders.push_back(&var);
    return holders;
}

DataMap Build_Data_Map(std::vector<MapVariable> variables, std::vector<MapVariable> notCompiled, int size) {
    DataMap map;
    map.size = size;
    map.variables = std::move(variables);
    map.notCompiled = std::move(notCompiled);

    for (size_t i = 0; i < map.variables.size(); ++i) {
        const MapVariable& var = map.variables[i];
        if (var.Holds_Bytes() && var.last >= size)
            map.findings.push_back({FindingKind::Overrun, {var.row}, std::max<int64_t>(var.first, size), var.last});
        // Each unordered pair is compared once, j > i, so the work grows with the square of the
        // variable count.
        for (size_t j = i + 1; j < map.variables.size(); ++j) Add_Pair_Findings(var, map.variables[j], map.findings);
    }
    // Findings are ordered by first byte, then last byte, then rows, and stable_sort keeps the
    // insertion order of equal keys.
    std::stable_sort(map.findings.begin(), map.findings.end(), [](const MapFinding& a, const MapFinding& b) {
        return std::tie(a.first, a.last, a.rows) < std::tie(b.first, b.last, b.rows);
    });

    // Row 0 is passed as the row to leave out. Bits count here, so a byte holding only bit
    // variables is not listed as free.
    const std::vector<bool> held = Bytes_Held(map, 0, true);
    for (int64_t b = 0; b < size; ++b) {
        if (held[static_cast<size_t>(b)]) continue;
        // A byte next to the previous run extends it: unheld bytes 2, 3, 4 and 7 give the runs [2,
        // 4] and [7, 7].
        if (!map.free.empty() && map.free.back().last == b - 1)
            map.free.back().last = b;
        else
            map.free.push_back({b, b});
    }
    return map;
}

std::optional<int64_t> Next_Free_Position(const DataMap& map, int64_t length, bool aligned, int ignoredRow) {
    if (length < 1) return std::nullopt;
    const std::vector<bool> held = Bytes_Held(map, ignoredRow, true);
    // Aligned placement tries only multiples of the length: length 4 tries 0, 4, 8 and so on.
    const int64_t step = aligned ? length : 1;
    // The condition p + length <= size keeps the window inside held, so a length greater than the
    // size finds nothing.
    for (int64_t p = 0; p + length <= map.size; p += step) {
        const auto begin = held.begin() + p;
        if (std::none_of(begin, begin + length, [](bool h) { return h; })) return p;
    }
    return std::nullopt;
}

std::optional<BitPlace> Next_Free_Bit(const DataMap& map, int ignoredRow, std::optional<int> wantedBit) {
    const std::vector<bool> wholeBytes = Bytes_Held(map, ignoredRow, false);
    std::vector<unsigned> bitsUsed(static_cast<size_t>(map.size), 0);
    std::vector<bool> hasBits(static_cast<size_t>(map.size), false);
    for (const MapVariable& var : map.variables) {
        if (var.row == ignoredRow || !Is_Bit(var) || var.first < 0 || var.first >= map.size) continue;
        hasBits[static_cast<size_t>(var.first)] = true;
        // A bit number outside 0 to 7 still marks its byte as holding bits but claims no bit.
        if (*var.bit >= 0 && *var.bit < 8) bitsUsed[static_cast<size_t>(var.first)] |= 1u << *var.bit;
    }
    const auto lowestFree = [&](int64_t b) {
        // With wantedBit, only that bit is tried; without it, bits 0 to 7 are tried, lowest first.
        for (int bit = wantedBit.value_or(0); bit < (wantedBit ? *wantedBit + 1 : 8); ++bit)
            if (!(bitsUsed[static_cast<size_t>(b)] & (1u << bit))) return bit;
        return -1;
    };
    // Bytes that already hold bits are filled before a fresh byte is taken, so bits stay packed.
    for (int64_t b = 0; b < map.size; ++b)
        if (hasBits[static_cast<size_t>(b)] && !wholeBytes[static_cast<size_t>(b)] && lowestFree(b) >= 0)
            return BitPlace{b, lowestFree(b)};
    // Otherwise the first byte with no bits that no byte variable holds is used, at the wanted bit
    // or at bit 0.
    for (int64_t b = 0; b < map.size; ++b)
        if (!hasBits[static_cast<size_t>(b)] && !wholeBytes[static_cast<size_t>(b)])
            return BitPlace{b, wantedBit.value_or(0)};
    return std::nullopt;
}

std::string Data_Map_Json(const DataMap& map) {
    // The JSON is built by hand with fixed keys: strings go through Append_Json_String, numbers
    // through to_string, and a missing bit is written as null.
    std::string out = "{\"size\": " + std::to_string(map.size) + ",\n \"variables\": [";
    for (size_t i = 0; i < map.variables.size(); ++i) {
        const MapVariable& var = map.variables[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"row\": " + std::to_string(var.row) + ", \"name\": ";
        Append_Json_String(out, var.name);
        out += ", \"type\": ";
        Append_Json_String(out, var.type);
        out += ", \"first\": " + std::to_string(var.first) + ", \"last\": " + std::to_string(var.last);
        out += ", \"bit\": " + (var.bit ? std::to_string(*var.bit) : std::string("null"));
        out += std::string(", \"read_only\": ") + (var.readOnly ? "true" : "false") + "}";
    }
    out += "],\n \"findings\": [";
    for (size_t i = 0; i < map.findings.size(); ++i) {
        const MapFinding& finding = map.findings[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += std::string("{\"kind\": \"") + Finding_Kind_Name(finding.kind) + "\", \"rows\": [";
        for (size_t r = 0; r < finding.rows.size(); ++r) out += (r ? ", " : "") + std::to_string(finding.rows[r]);
        out += "], \"bytes\": [" + std::to_string(finding.first) + ", " + std::to_string(finding.last) + "]}";
    }
    out += "],\n \"free\": [";
    for (size_t i = 0; i < map.free.size(); ++i)
        out += (i ? ", [" : "[") + std::to_string(map.free[i].first) + ", " + std::to_string(map.free[i].last) + "]";
    out += "]}\n";
    return out;
}

}  // namespace cs
