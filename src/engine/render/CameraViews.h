#pragma once

#include <vector>

#include "engine/render/RenderView.h"

namespace engine {

class Camera;
class World;

// The view of a perspective camera: its view matrix, position, lens (as Lens::Usable gives it),
// viewport and, for an overlay, its object as the root of what it shows.
RenderView ViewOf(const Camera& camera);
// Clears out, then appends the views of the world's active and enabled cameras, the main camera
// (Camera::Main) last so that it draws over the others.
void CollectCameraViews(const World& world, std::vector<RenderView>& out);

}  // namespace engine
