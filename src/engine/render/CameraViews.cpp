/*
 * Turns cameras into plain views for drawing, taking the clip planes and field of view from the
 * usable form of the lens, not from the raw one.
 */
#include "engine/render/CameraViews.h"

#include "engine/camera/Camera.h"
#include "engine/render/SceneQuery.h"

namespace engine {

RenderView ViewOf(const Camera& camera) {
    const Lens lens = camera.lens.Usable();
    RenderView view;
    view.worldToCamera = camera.ViewMatrix();
    view.position = camera.GetTransform().Position();
    view.verticalFov = lens.fieldOfView;
    view.nearClip = lens.nearClipPlane;
    view.farClip = lens.farClipPlane;
    view.viewport = camera.viewport;
    view.overlay = camera.overlay;
    view.root = camera.overlay ? &camera.GetTransform() : nullptr;
    return view;
}

void CollectCameraViews(const World& world, std::vector<RenderView>& out) {
    std::vector<Camera*> cameras;
    CollectActive(world, cameras);
    const Camera* main = Camera::Main();
    out.clear();
    // The main camera is left out here and added afterwards only if it is active, so it appears at
    // most once.
    for (const Camera* camera : cameras)
        if (camera != main) out.push_back(ViewOf(*camera));
    if (main && main->IsActiveAndEnabled()) out.push_back(ViewOf(*main));
}

}  // namespace engine
