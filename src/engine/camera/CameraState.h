#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/Lens.h"

namespace engine {

// Where a camera is, where it looks and through what lens: what a virtual camera offers the brain
// and the brain gives the main camera. World frame, world units.
struct CameraState {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    Lens lens;

    bool operator==(const CameraState&) const = default;
};

// The state a share t of the way from `from` to `to`: positions and lens values blended straight,
// rotations along the shorter arc; t = 0 and t = 1 give the ends exactly.
CameraState BlendStates(const CameraState& from, const CameraState& to, float t);

}  // namespace engine
