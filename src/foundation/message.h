#pragma once
#include <string>
#include <variant>
#include <vector>

namespace cs {

class TextTable;

// A message as the windows compose it: text-table entries joined with values, for example
// text 929 + row number + the check's text. Kept as parts so that it renders in whatever
// language is loaded when it is shown.
struct Message {
    using Part = std::variant<int, std::string>;  // int: a text number; string: a value shown as is
    std::vector<Part> parts;

    Message() = default;
    Message(std::initializer_list<Part> list) : parts(list) {}

    std::string Render(const TextTable& table) const;
    bool operator==(const Message&) const = default;
};

// Readable form for test failures, e.g. [929]"3"[941].
std::string Describe(const Message& message);

}  // namespace cs
