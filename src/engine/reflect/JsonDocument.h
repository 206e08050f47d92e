#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses a whole JSON document, nested at most support::MAX_JSON_DEPTH levels. A malformed one
// raises ReflectError "<file>: parse error at line L, column C: <what the parser expected>", one
// nested deeper "<file>: <JSON pointer>: nested deeper than 256 levels".
nlohmann::json ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
