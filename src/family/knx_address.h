#pragma once
#include <string_view>

namespace cs {

// Which kind of KNX address a text must be.
enum class KnxAddressMode {
    Group,       // main/middle/sub 0-31/0-7/0-255 (not all zero), main/sub 0-31/0-2047 (not both zero)
    Individual,  // area.line.device 0-15/0-15/0-255 (all zero only when the caller allows it)
};

// Results of KNX_Address_Check; 0 means valid, every other value names the rule that failed.
enum KnxAddressResult : int {
    kKnxAddressValid = 0,
    kKnxAddressBadForm = 1,     // empty, not digits, or a number of parts the mode does not know
    kKnxAddressOutOfRange = 2,  // a part (or the plain number) outside its range
    kKnxAddressAllZero = 3,     // every part zero
};

// Checks a KNX address as typed (blanks around it are ignored). Parts are separated by "." or "/", one
// kind per address. Both modes also take a plain number 1-65535.
int KNX_Address_Check(std::string_view text, KnxAddressMode mode, bool allowAllZero = false);

}  // namespace cs
