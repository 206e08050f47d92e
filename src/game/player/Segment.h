#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/EnumCodec.h"

namespace game {

// The raft's 3 x 3 grid, in build order: segments are built at the lowest free index.
enum class Segment : std::uint8_t {
    Middle,
    MiddleTop,
    MiddleBottom,
    Right,
    Left,
    RightTop,
    RightBottom,
    LeftTop,
    LeftBottom,
};

constexpr auto EnumNames(Segment) {
    return std::to_array<engine::EnumName<Segment>>({
        {Segment::Middle, "Middle"},
        {Segment::MiddleTop, "MiddleTop"},
        {Segment::MiddleBottom, "MiddleBottom"},
        {Segment::Right, "Right"},
        {Segment::Left, "Left"},
        {Segment::RightTop, "RightTop"},
        {Segment::RightBottom, "RightBottom"},
        {Segment::LeftTop, "LeftTop"},
        {Segment::LeftBottom, "LeftBottom"},
    });
}

}  // namespace game
