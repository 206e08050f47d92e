#include "engine/core/Rotation.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {
// Below this |cos(pitch)| yaw and roll can no longer be told apart.
constexpr float GIMBAL_SIN = 0.99999f;
constexpr float MIN_LENGTH = 1e-6f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::quat EulerToRotation(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat pitch = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat roll = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // Applied to a vector right to left: roll, then pitch, then yaw.
    return yaw * pitch * roll;
}

glm::vec3 RotationToEuler(const glm::quat& rotation) {
    // For yaw * pitch * roll the matrix has row 1, column 2 = -sin(pitch); glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < GIMBAL_SIN) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        roll = 0;
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

std::optional<glm::quat> LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < MIN_LENGTH) return std::nullopt;
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < MIN_LENGTH) {
        const glm::vec3 other = std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(other, f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

}  // namespace engine
