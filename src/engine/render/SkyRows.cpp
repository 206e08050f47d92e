#include "engine/render/SkyRows.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

std::optional<float> SeaFarEdgeY(const RenderView& view, float aspect, float seaHeight) {
    if (view.position.y <= seaHeight) return std::nullopt;
    // The height of the far plane's point at device (x, y) above the camera, divided by the far
    // distance: forward.y + x * rightY + y * upY (the rows of the view's rotation are its axes).
    const glm::mat4& toCamera = view.worldToCamera;
    const float halfHeight = std::tan(glm::radians(view.verticalFov) / 2);
    const float rightY = toCamera[1][0] * halfHeight * aspect;
    const float upY = toCamera[1][1] * halfHeight;
    const float forwardY = toCamera[1][2];
    if (upY <= 0) return std::nullopt;
    const float planeY = (seaHeight - view.position.y) / view.farClip;
    const auto edgeAt = [&](float x) { return (planeY - forwardY - x * rightY) / upY; };
    return std::min(edgeAt(-1), edgeAt(1));
}

}  // namespace engine
