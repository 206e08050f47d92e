#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotation conventions of the engine: a left-handed frame, +X right, +Y up, +Z forward. Euler angles
// are degrees and apply roll (about Z) first, then pitch (about X), then yaw (about Y). A positive
// yaw turns +Z towards +X; a positive pitch tips +Z down towards -Y.

// The rotation of Euler angles (x pitch, y yaw, z roll), in degrees.
glm::quat EulerToRotation(const glm::vec3& degrees);
// Euler angles of a rotation, each in [0, 360). Pitch comes out in [0, 90] or [270, 360); at a pitch
// of +-90 degrees (where yaw and roll turn about the same axis) roll reads 0 and yaw carries both.
glm::vec3 RotationToEuler(const glm::quat& rotation);
// The rotation whose forward (+Z) is along forward and whose up (+Y) is as close to up as it can be.
// None when forward is (nearly) zero; when forward is parallel to up, another up is chosen.
std::optional<glm::quat> LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace engine
