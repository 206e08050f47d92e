#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text as a JSON string literal, quotes and escapes included and invalid UTF-8 replaced, so that
// any key, value or address reads clearly in a log message and cannot break it into forged lines.
std::string QuoteForLog(std::string_view text);

}  // namespace engine
