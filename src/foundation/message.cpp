/*
 * Turns a Message into text. Render looks up each number in the table loaded at the time of the
 * call and appends string parts unchanged, while Describe shows the parts without any table.
 */
#include "foundation/message.h"

#include "foundation/text_table.h"

namespace cs {

std::string Message::Render(const TextTable& table) const {
    std::string out;
    for (const Part& part : parts) {
        if (const int* number = std::get_if<int>(&part))
            out += table[*number];
        else
            out += std::get<std::string>(part);
    }
    return out;
}

std::string Describe(const Message& message) {
    std::string out;
    for (const Message::Part& part : message.parts) {
        if (const int* number = std::get_if<int>(&part))
            out.append("[").append(std::to_string(*number)).append("]");
        else
            out.append("\"").append(std::get<std::string>(part)).append("\"");
    }
    return out;
}

}  // namespace cs
