/*
 * Each MapLayout pairs the XML rows of one variable table, built with Variable_Row and wrapped by
 * Variables_File, with the exact JSON text the data map must print and the fault flag behind the
 * exit code. Map_Layouts builds the list once and hands out a reference to it, so every
 * parameterised test reads the same entries. PrintTo lets gtest show a layout by its name when it
 * prints a parameter.
 */
#pragma once
// Layouts of the variable table with what the data map must say about them, exactly as `map --json`
// prints it. The core test and the CLI test both go through this table.
#include <ostream>
#include <string>
#include <vector>

namespace cs::test {

// Row numbers in the JSON count every row element in the file, skipped ones included, so in
// RowsTheCompilerSkipsAreIgnored the only compiled row is row 4. The name also becomes the gtest
// test name, so it must stay unique and made only of letters, digits or underscores.
struct MapLayout {
    const char* name;
    std::string rows;  // the row elements of IEC61850_Variables.xml
    // Compared as an exact string, spaces and newlines included; each range in it is inclusive,
    // first and last byte, within an array of 1438 bytes numbered 0 to 1437.
    std::string json;
    // A shared finding, a bit read out of a word, does not set it: BitInsideAWordIsShared reports
    // one and still expects false.
    bool faults;  // an overlap or an overrun: exit code 1
};
// gtest finds this through argument-dependent lookup because it sits in the struct's namespace,
// and uses it in place of a byte dump of the struct.
inline void PrintTo(const MapLayout& layout, std::ostream* out) { *out << layout.name; }

// Attributes come in a fixed order, with the conversion, factor, swap and mnemonic fields fixed;
// arguments are pasted in as given, without XML escaping, so they must hold no quotes or angle
// brackets.
inline std::string Variable_Row(const char* enable, const char* name, const char* type, const char* length,
                                const char* position, const char* startBit = "", const char* readOnly = "N") {
    return std::string("<row Enable=\"") + enable + "\" Name=\"" + name + "\" Type=\"" + type + "\" Length=\"" +
           length + "\" ReadOnly=\"" + readOnly + "\" Position=\"" + position + "\" StartBit=\"" + startBit +
           "\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/>";
}

// An empty rows string gives a root element with no rows, the EmptyTable case; the version comment
// follows the closing root tag.
inline std::string Variables_File(const std::string& rows) {
    return "<IEC61850_Variables>" + rows + "</IEC61850_Variables><!--SW_VERSION = 1.000-->";
}

inline const std::vector<MapLayout>& Map_Layouts() {
    // The expected byte ranges follow last = first + length - 1: an Int of 4 at 0 spans 0 to 3, so
    // a Float of 2 at 4 only touches it; a Float of 4 at 1436 spans 1436 to 1439, and its bytes
    // 1438 and 1439 past the end are the overrun. Free ranges are the gaps left in 0 to 1437.
    static const std::vector<MapLayout> layouts{
        {"TouchingRangesDoNotOverlap",
         Variable_Row("Y", "A", "Int", "4", "0") + Variable_Row("Y", "B", "Float", "2", "4", "", "Y"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"A\", \"type\": \"Int\", \"first\": 0, \"last\": 3, \"bit\": null, \"read_only\": false},\n"
         "  {\"row\": 2, \"name\": \"B\", \"type\": \"Float\", \"first\": 4, \"last\": 5, \"bit\": null, \"read_only\": true}],\n"
         " \"findings\": [],\n \"free\": [[6, 1437]]}\n",
         false},
        {"OneSharedByteIsAnOverlap", Variable_Row("Y", "A", "Int", "4", "0") + Variable_Row("Y", "B", "Int", "2", "3"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"A\", \"type\": \"Int\", \"first\": 0, \"last\": 3, \"bit\": null, \"read_only\": false},\n"
         "  {\"row\": 2, \"name\": \"B\", \"type\": \"Int\", \"first\": 3, \"last\": 4, \"bit\": null, \"read_only\": false}],\n"
         " \"findings\": [\n  {\"kind\": \"overlap\", \"rows\": [1, 2], \"bytes\": [3, 3]}],\n"
         " \"free\": [[5, 1437]]}\n",
         true},
        {"BitInsideAWordIsShared",  // the bit's file length 4 is compiled as 1
         Variable_Row("Y", "Status", "Int", "2", "10") + Variable_Row("Y", "Ready", "Digital (Bit)", "4", "11", "3"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"Status\", \"type\": \"Int\", \"first\": 10, \"last\": 11, \"bit\": null, \"read_only\": false},\n"
         "  {\"row\": 2, \"name\": \"Ready\", \"type\": \"Digital (Bit)\", \"first\": 11, \"last\": 11, \"bit\": 3, \"read_only\": false}],\n"
         " \"findings\": [\n  {\"kind\": \"shared\", \"rows\": [1, 2], \"bytes\": [11, 11]}],\n"
         " \"free\": [[0, 9], [12, 1437]]}\n",
         false},
        {"TwoBitsOnTheSameBitOverlap",
         Variable_Row("Y", "X", "Digital (Bit)", "1", "20", "5") +
             Variable_Row("Y", "Y", "Digital (Bit)", "1", "20", "5"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"X\", \"type\": \"Digital (Bit)\", \"first\": 20, \"last\": 20, \"bit\": 5, \"read_only\": false},\n"
         "  {\"row\": 2, \"name\": \"Y\", \"type\": \"Digital (Bit)\", \"first\": 20, \"last\": 20, \"bit\": 5, \"read_only\": false}],\n"
         " \"findings\": [\n  {\"kind\": \"overlap\", \"rows\": [1, 2], \"bytes\": [20, 20]}],\n"
         " \"free\": [[0, 19], [21, 1437]]}\n",
         true},
        {"TwoBitsOnDifferentBitsOfOneByte",
         Variable_Row("Y", "X", "Digital (Bit)", "1", "20", "0") +
             Variable_Row("Y", "Y", "Digital (Bit)", "1", "20", "7"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"X\", \"type\": \"Digital (Bit)\", \"first\": 20, \"last\": 20, \"bit\": 0, \"read_only\": false},\n"
         "  {\"row\": 2, \"name\": \"Y\", \"type\": \"Digital (Bit)\", \"first\": 20, \"last\": 20, \"bit\": 7, \"read_only\": false}],\n"
         " \"findings\": [],\n \"free\": [[0, 19], [21, 1437]]}\n",
         false},
        {"FourBytesAt1436RunPastTheEnd", Variable_Row("Y", "Last", "Float", "4", "1436", "", "Y"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"Last\", \"type\": \"Float\", \"first\": 1436, \"last\": 1439, \"bit\": null, \"read_only\": true}],\n"
         " \"findings\": [\n  {\"kind\": \"overrun\", \"rows\": [1], \"bytes\": [1438, 1439]}],\n"
         " \"free\": [[0, 1435]]}\n",
         true},
        {"OneByteAt1437Fits", Variable_Row("Y", "Last", "", "1", "1437"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 1, \"name\": \"Last\", \"type\": \"\", \"first\": 1437, \"last\": 1437, \"bit\": null, \"read_only\": false}],\n"
         " \"findings\": [],\n \"free\": [[0, 1436]]}\n",
         false},
        {"RowsTheCompilerSkipsAreIgnored",  // "N", a lower-case "y" and a missing Enable are not compiled
         Variable_Row("N", "Off", "Int", "4", "0") + Variable_Row("y", "Lower", "Int", "4", "0") +
             "<row Name=\"NoEnable\" Type=\"Int\" Length=\"4\" Position=\"0\"/>" +
             Variable_Row("Y", "On", "Int", "2", "2"),
         "{\"size\": 1438,\n \"variables\": [\n"
         "  {\"row\": 4, \"name\": \"On\", \"type\": \"Int\", \"first\": 2, \"last\": 3, \"bit\": null, \"read_only\": false}],\n"
         " \"findings\": [],\n \"free\": [[0, 1], [4, 1437]]}\n",
         false},
        {"EmptyTable", "", "{\"size\": 1438,\n \"variables\": [],\n \"findings\": [],\n \"free\": [[0, 1437]]}\n",
         false},
    };
    // The static is initialised once, on the first call, so this reference stays valid for
    // ValuesIn and every later caller.
    return layouts;
}

}  // namespace cs::test
