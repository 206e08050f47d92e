#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Color.h"
#include "engine/render/ColorBatch.h"
#include "engine/render/RenderView.h"

namespace engine {

// The draw command an ImmediateDrawer fills for one camera render. What it records is drawn in that
// camera's rendering after the scene, just before image effects and the UI, blended, depth-tested
// against the scene but not writing depth. The command is open only during the drawer's call.
class ImmediateCommand {
public:
    ImmediateCommand(ColorBatch& batch, const RenderView& view) : _batch(batch), _view(view) {}

    // A filled disc, see ColorBatch::AddDisc. World units; colours sRGB with alpha.
    void Disc(const glm::vec3& centre, const glm::vec3& normal, float radius, const Color& color) {
        _batch.AddDisc(centre, normal, radius, color);
    }
    // A line `width` world units wide through the points, facing this camera.
    void Line(std::span<const glm::vec3> points, float width, const Color& color) {
        _batch.AddLine(points, width, color, _view.position);
    }

private:
    ColorBatch& _batch;
    const RenderView& _view;
};

// Base of components that draw in immediate mode: the renderer calls Draw once for every camera
// render while the component is active and enabled (enabling and disabling show and hide what it
// draws), and keeps nothing between calls. An exception from Draw is logged as one error line; what
// was recorded before it is still drawn.
class ImmediateDrawer : public Component {
public:
    virtual void Draw(const RenderView& camera, ImmediateCommand& command) = 0;
};

}  // namespace engine
