/*
 * Builds view and projection matrices from a camera's transform and lens, and uses them to map
 * points between the world and screen pixels. Nothing is cached: transform, lens and screen size
 * are read on each call. Enabling puts the camera in the live list that Main searches.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/camera/LiveList.h"
#include "engine/core/World.h"

namespace engine {

// The list runs in enabling order, so disabling and re-enabling a main camera puts it behind the
// others.
Camera* Camera::Main() {
    for (const auto& entry : LiveList<Camera>::Entries())
        if (entry.item->mainCamera) return entry.item;
    return nullptr;
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(*this);
}

float Camera::Aspect() const {
    return GetWorld().GetScreen().Aspect();
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the camera's rotation and position; a rotation's inverse is its transpose.
    const glm::mat3 axes = glm::mat3_cast(transform.Rotation());
    glm::mat4 view(glm::transpose(axes));
    // Moves the camera to the origin: unrotated at (0, 0, -10) this column is (0, 0, 10), so the
    // world's origin gets view z 10.
    view[3] = glm::vec4(-(glm::transpose(axes) * transform.Position()), 1);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const Lens usable = lens.Usable();
    const float aspect = Aspect();
    if (orthographic) {
        // Size 5 at aspect 1.6 spans -8 to 8 across and -5 to 5 up.
        const float height = usable.orthographicSize, width = height * aspect;
        return glm::orthoLH_ZO(-width, width, -height, height, usable.nearClipPlane, usable.farClipPlane);
    }
    return glm::perspectiveLH_ZO(glm::radians(usable.fieldOfView), aspect, usable.nearClipPlane,
                                 usable.farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1));
    const glm::vec4 clip = ProjectionMatrix() * glm::vec4(view, 1);
    // A perspective w is 0 for a point level with the camera; 1 avoids dividing by zero.
    const float w = clip.w != 0 ? clip.w : 1;
    const Screen& screen = GetWorld().GetScreen();
    const float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(screen.Width());
    const float y = (0.5f - clip.y / w * 0.5f) * static_cast<float>(screen.Height());
    return {x, y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Screen& size = GetWorld().GetScreen();
    const float ndcX = screen.x / static_cast<float>(size.Width()) * 2 - 1;
    // Undoes the downward pixel axis: row 0 gives 1, the bottom edge -1.
    const float ndcY = 1 - screen.y / static_cast<float>(size.Height()) * 2;
    const glm::mat4 projection = ProjectionMatrix();
    // Clip x = p00 * view x (+ p30 for an orthographic camera), divided by w = z or 1; the same for y.
    const float w = orthographic ? 1 : screen.z;
    const glm::vec3 view{(ndcX * w - projection[3][0]) / projection[0][0],
                         (ndcY * w - projection[3][1]) / projection[1][1], screen.z};
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

CameraState Camera::State() const {
    return {GetTransform().Position(), GetTransform().Rotation(), lens};
}

// Only pose and lens change; orthographic, viewport and the flags stay.
void Camera::Apply(const CameraState& state) {
    GetTransform().SetPosition(state.position);
    GetTransform().SetRotation(state.rotation);
    lens = state.lens;
}

}  // namespace engine
