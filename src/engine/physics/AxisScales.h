#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// How far the affine matrix stretches its local x, y and z axes: the lengths of its first three
// columns. Colliders take their world size from these, so a scaled object's collider scales too.
inline glm::vec3 AxisScales(const glm::mat4& localToWorld) {
    return {glm::length(glm::vec3(localToWorld[0])), glm::length(glm::vec3(localToWorld[1])),
            glm::length(glm::vec3(localToWorld[2]))};
}

}  // namespace engine
