#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/reflect/EnumCodec.h"

namespace engine {

// Where content sits inside a rectangle: nine places, top row first.
enum class Alignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

constexpr auto EnumNames(Alignment) {
    return std::to_array<EnumName<Alignment>>({{Alignment::TopLeft, "TopLeft"},
                                               {Alignment::Top, "Top"},
                                               {Alignment::TopRight, "TopRight"},
                                               {Alignment::Left, "Left"},
                                               {Alignment::Center, "Center"},
                                               {Alignment::Right, "Right"},
                                               {Alignment::BottomLeft, "BottomLeft"},
                                               {Alignment::Bottom, "Bottom"},
                                               {Alignment::BottomRight, "BottomRight"}});
}

// The alignment as fractions of the free space: x from the left (0, 0.5, 1), y from the top.
constexpr glm::vec2 AlignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace engine
