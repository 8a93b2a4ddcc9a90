#pragma once
#include <stdexcept>
#include <string>

namespace cs {

// A failure whose message is meant for the user as it stands: a text of the table with its values
// already joined, or a system or parser reason together with the file it concerns.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cs
