#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Transform;

// What one camera render needs, in the engine's frame (left-handed: +X right, +Y up, +Z forward;
// the camera looks along its +Z). The renderer turns it into GL's clip space.
struct RenderView {
    // World to camera space: the inverse of the camera's placement, without scale.
    glm::mat4 worldToCamera{1};
    glm::vec3 position{0, 0, 0};
    // Vertical field of view in degrees; clip distances in world units.
    float verticalFov = 60;
    float nearClip = 0.1f;
    float farClip = 1500;
    // The part of the drawable it covers, as fractions: x, y from the bottom-left, width, height.
    glm::vec4 viewport{0, 0, 1, 1};
    // An overlay view draws the meshes at and below `root` alone, over the UI, with neither sea nor
    // sky; every other view leaves those meshes out (see Camera::overlay).
    bool overlay = false;
    const Transform* root = nullptr;

    // A view from a camera at `position` with that world rotation (see Rotation.h).
    static RenderView FromPlacement(const glm::vec3& position, const glm::quat& rotation, float verticalFov);
};

// The projection into GL's clip space for a drawable of that aspect (width over height).
glm::mat4 ClipProjection(const RenderView& view, float aspect);

}  // namespace engine
