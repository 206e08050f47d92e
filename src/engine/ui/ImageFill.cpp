/*
 * Works out which part of a rectangle a fill shows. Straight fills shrink the rectangle and the
 * texture range by the same fraction, so the picture is cut off rather than squeezed; radial fills
 * keep both whole and give angles instead.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

FillGeometry ComputeFill(const ScreenRect& rect, FillMethod method, FillOrigin origin, float amount,
                         bool clockwise) {
    const float t = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    FillGeometry fill;
    fill.visible = rect;
    switch (method) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            fill.visible.width = rect.width * t;
            if (origin == FillOrigin::Right) {
                fill.visible.x = rect.x + rect.width - fill.visible.width;
                // At t 0.25, a rectangle 200 wide at x 0 shows x 150 to 200 and texture 0.75 to 1.
                fill.uvMin.x = 1 - t;
            } else {
                fill.uvMax.x = t;
            }
            break;
        case FillMethod::Vertical:
            fill.visible.height = rect.height * t;
            if (origin == FillOrigin::Top) {
                fill.uvMax.y = t;
            } else {
                fill.visible.y = rect.y + rect.height - fill.visible.height;
                fill.uvMin.y = 1 - t;
            }
            break;
        case FillMethod::Radial: {
            // Indexed by the enum's value, so the entries must stay in FillOrigin's declared
            // order.
            static constexpr float START[] = {180, 90, 0, 270};  // Bottom, Right, Top, Left
            fill.startDegrees = START[static_cast<int>(origin)];
            fill.sweepDegrees = (clockwise ? 360.0f : -360.0f) * t;
            break;
        }
    }
    return fill;
}

}  // namespace engine
