#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cs {

// Which bytes of the converter's internal data array the IEC 61850 variables hold: the picture behind the
// variables window's Data Map and `cs40518-cli map`. It only informs: the table's checks stay as they are.

// One variable as the compiler takes it. Bytes first..last (an empty range when last < first); a single-bit
// variable holds only `bit` of the byte at first.
struct MapVariable {
    int row = 0;  // the table row, from 1
    std::string name;
    std::string type;  // "Int", "Float", "Digital (Bit)", or "" when the row names no type
    int64_t first = 0;
    int64_t last = -1;
    std::optional<int> bit;  // only for "Digital (Bit)"
    bool readOnly = false;

    bool Holds_Bytes() const { return last >= first; }
    bool operator==(const MapVariable&) const = default;
};

enum class FindingKind { Overlap, Overrun, Shared };

// Overlap: two variables claim the same bytes (or the same bit). Overrun: a variable's bytes run past the
// array's end; its bytes given are the ones outside. Shared: a bit variable reads a bit of another
// variable's bytes, a deliberate pattern (a status word read as bits), shown but not a fault.
struct MapFinding {
    FindingKind kind = FindingKind::Overlap;
    std::vector<int> rows;  // ascending
    int64_t first = 0;
    int64_t last = 0;
    bool operator==(const MapFinding&) const = default;
};

struct ByteRange {
    int64_t first = 0;
    int64_t last = 0;
    bool operator==(const ByteRange&) const = default;
};

struct DataMap {
    int size = 0;                          // bytes in the array
    std::vector<MapVariable> variables;    // the rows compiled, in file order
    std::vector<MapVariable> notCompiled;  // rows the compiler skips (disabled), shown apart
    std::vector<MapFinding> findings;      // ordered by first byte
    std::vector<ByteRange> free;           // bytes no variable holds, ascending

    // An overlap or an overrun: something the user should mend.
    bool Has_Faults() const;
    // The findings a row takes part in.
    std::vector<const MapFinding*> Findings_Of(int row) const;
    // The variables holding a byte, in row order.
    std::vector<const MapVariable*> Holders(int64_t byte) const;
};

// Works out findings and free ranges for the variables taken by the compiler.
DataMap Build_Data_Map(std::vector<MapVariable> variables, std::vector<MapVariable> notCompiled, int size);

// The first position from which `length` bytes are all free inside the array, a multiple of `length` when
// `aligned`; the variables of `ignoredRow` count as free (the row being placed). None when nothing fits.
std::optional<int64_t> Next_Free_Position(const DataMap& map, int64_t length, bool aligned, int ignoredRow = 0);

// A place for a single-bit variable: the first byte holding only bits, with a free one, or else the first
// free byte; its lowest free bit, or `wantedBit` when the row has one already.
struct BitPlace {
    int64_t position = 0;
    int bit = 0;
    bool operator==(const BitPlace&) const = default;
};
std::optional<BitPlace> Next_Free_Bit(const DataMap& map, int ignoredRow = 0, std::optional<int> wantedBit = {});

// The map as the CLI's --json prints it.
std::string Data_Map_Json(const DataMap& map);
const char* Finding_Kind_Name(FindingKind kind);

}  // namespace cs
