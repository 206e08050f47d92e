#pragma once

#include <array>

#include "engine/reflect/EnumCodec.h"

namespace engine {

// A channel of a node's local placement that a clip curve drives: position in world units,
// rotation as Euler degrees (the engine's roll, pitch, yaw order), scale as a factor.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

constexpr auto EnumNames(AnimatedProperty) {
    return std::to_array<EnumName<AnimatedProperty>>({
        {AnimatedProperty::PositionX, "position.x"},
        {AnimatedProperty::PositionY, "position.y"},
        {AnimatedProperty::PositionZ, "position.z"},
        {AnimatedProperty::RotationX, "rotation.x"},
        {AnimatedProperty::RotationY, "rotation.y"},
        {AnimatedProperty::RotationZ, "rotation.z"},
        {AnimatedProperty::ScaleX, "scale.x"},
        {AnimatedProperty::ScaleY, "scale.y"},
        {AnimatedProperty::ScaleZ, "scale.z"},
    });
}

}  // namespace engine
