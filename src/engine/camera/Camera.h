#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/CameraState.h"
#include "engine/camera/Lens.h"
#include "engine/core/Component.h"
#include "engine/reflect/Color.h"

namespace engine {

// A camera: what the renderer draws the world from. It looks along its object's forward (+Z) with
// its up (+Y), from its object's world position; scale is ignored. The aspect (width / height) is
// the world's screen's (World::GetScreen()), read whenever a matrix is asked for, so a resize takes
// effect at once. A CameraBrain on the same object drives its transform and lens from virtual
// cameras.
//
// The matrices, both in the engine's left-handed world frame:
// - ViewMatrix maps world points into view space: the camera at the origin, +X right, +Y up, +Z the
//   direction it looks.
// - ProjectionMatrix maps view space to clip space with x and y in [-w, w] across the view (+x right,
//   +y up) and depth z in [0, w] from the near plane to the far plane, w = view-space z for a
//   perspective camera (w = 1 for an orthographic one). Turning this into a graphics API's own clip
//   space (its depth range, its handedness) is the renderer's business.
class Camera : public Component {
public:
    Lens lens;
    // Orthographic: lens.orthographicSize is half the view's height in world units; otherwise
    // lens.fieldOfView is its vertical angle.
    bool orthographic = false;
    // The colour the renderer clears the view to.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // The camera the game shows (see Main).
    bool mainCamera = false;
    // An overlay camera shows only the meshes of its own object and below it, drawn over the UI
    // into `viewport`, and the other cameras leave those meshes out: a 3D icon in the UI.
    bool overlay = false;
    // The part of the screen it draws into, as fractions: x, y of its bottom-left corner, width,
    // height; an empty one draws nothing. Code sets it for an overlay that follows a UI rectangle.
    glm::vec4 viewport{0, 0, 1, 1};

    template <class V>
    static void Fields(V& v) {
        v("lens", &Camera::lens);
        v("orthographic", &Camera::orthographic);
        v("backgroundColor", &Camera::backgroundColor);
        v("mainCamera", &Camera::mainCamera);
        v("overlay", &Camera::overlay);
        v("viewport", &Camera::viewport);
    }

    // The enabled camera with mainCamera set that was enabled first, or null.
    static Camera* Main();

    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    // From lens.Usable(), so that values set by code can never make it singular.
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // Screen points are pixels of the world's screen from its top-left corner, y growing downwards
    // (as pointer positions come), with z the distance in front of the camera along its forward in
    // world units. A point behind the camera gets a negative z (its x and y are then mirrored).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // Its transform's pose and its lens.
    CameraState State() const;
    // Moves its transform to the state's pose and takes its lens.
    void Apply(const CameraState& state);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
