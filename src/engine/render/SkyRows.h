#pragma once

#include <optional>

#include "engine/render/RenderView.h"

namespace engine {

// Where a sea's far edge crosses the view: the normalised device y (-1 at the bottom of the
// viewport, 1 at the top) below which every pixel sees the sea's rest plane at world height
// `seaHeight` nearer than the far plane, on both sides of the viewport (the lower of the two where
// the camera rolls). Above it the sky may show. Nothing when that cannot be said: the camera on or
// below the plane, or the view tipped over so that its up axis points down.
std::optional<float> SeaFarEdgeY(const RenderView& view, float aspect, float seaHeight);

}  // namespace engine
