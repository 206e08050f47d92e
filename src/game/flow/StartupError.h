#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Raised when start-up cannot go on with what it was given (a missing or malformed resource the game
// needs). The text is the one line that names the resource and the problem, as the player or the
// log sees it: "Data/LevelSettings: resource not found".
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
