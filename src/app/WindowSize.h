#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace app {

inline constexpr std::int32_t MIN_WINDOW_SIDE = 64;
inline constexpr std::int32_t MAX_WINDOW_SIDE = 8192;

// "WxH" (decimal, an 'x' between: "540x960") with each side in [MIN_WINDOW_SIDE, MAX_WINDOW_SIDE];
// nothing for any other text.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace app
