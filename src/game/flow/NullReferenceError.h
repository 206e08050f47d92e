#pragma once

#include <stdexcept>

namespace game {

// Raised for a template field left empty where the game cannot go on without it: a programming or
// content error that names the field to fill in.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace game
