#pragma once

#include <cstdint>

#include "engine/reflect/Color.h"

namespace engine {

// The colour of a 0xRRGGBB value, alpha 1, each channel the byte over 255 (as Color::FromHex reads).
constexpr Color ColorFromRgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// What the scene looks like before any template or environment sets otherwise: a bright day at sea.
inline constexpr Color DEFAULT_SKY_TOP = ColorFromRgb(0x8FD3FF);
inline constexpr Color DEFAULT_SKY_HORIZON = ColorFromRgb(0xFFF1D0);
inline constexpr Color DEFAULT_LIGHT_COLOR = ColorFromRgb(0xFFF1D6);
inline constexpr float DEFAULT_LIGHT_INTENSITY = 1.1f;
// #8FB8D8 at 0.45.
inline constexpr Color DEFAULT_AMBIENT = {0x8F / 255.0f * 0.45f, 0xB8 / 255.0f * 0.45f, 0xD8 / 255.0f * 0.45f,
                                          1.0f};
inline constexpr Color DEFAULT_WATER_NEAR = ColorFromRgb(0x35C9E0);
inline constexpr Color DEFAULT_WATER_FAR = ColorFromRgb(0x0E7FA8);
inline constexpr Color DEFAULT_WATER_CREST = ColorFromRgb(0x7FE3EE);

}  // namespace engine
