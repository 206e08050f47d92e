#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses a whole JSON document. A malformed one raises ReflectError
// "<file>: parse error at line L, column C: <what the parser expected>".
nlohmann::json ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
