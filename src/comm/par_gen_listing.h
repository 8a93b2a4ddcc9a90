#pragma once
#include <string>
#include <vector>

#include "comm/par_gen.h"

namespace cs {

// The parameter set as a reader of a printed record wants it: by panel of the communication parameters
// window, in the window's order, each value under the caption the window gives it. Passwords and the
// private key are never shown, only whether they are set; keys and certificates show their first line and
// size. Texts are text numbers so the listing follows the language.
struct ParGenListedValue {
    int caption;        // the field's caption in the window
    std::string value;  // ready to print; masked values hold kMaskedValue or are empty
    bool masked = false;
};

struct ParGenListedPanel {
    int caption;  // the panel's caption
    std::vector<ParGenListedValue> values;
};

// What a set secret shows instead of itself.
inline constexpr const char* kMaskedValue = "********";

// yes/no: the texts booleans show as.
std::vector<ParGenListedPanel> List_ParGen(const ParGen& parameters, const std::string& yes, const std::string& no);

// The first line of a long text and its size, "-----BEGIN CERTIFICATE----- (1234 bytes)"; empty for "".
std::string Long_Text_Summary(const std::string& text);

}  // namespace cs
