#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/reflect/EnumCodec.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

// How an image shows only part of itself.
enum class FillMethod : std::uint8_t {
    None,        // the whole image
    Horizontal,  // a span that grows from the left or the right edge
    Vertical,    // a span that grows from the bottom or the top edge
    Radial,      // a pie slice that sweeps round the centre from one edge's midpoint
};

// The edge a fill starts from. Horizontal fills read Left or Right (anything else counts as Left),
// vertical fills Bottom or Top (anything else counts as Bottom), radial fills all four.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

constexpr auto EnumNames(FillMethod) {
    return std::to_array<EnumName<FillMethod>>({{FillMethod::None, "None"},
                                                {FillMethod::Horizontal, "Horizontal"},
                                                {FillMethod::Vertical, "Vertical"},
                                                {FillMethod::Radial, "Radial"}});
}

constexpr auto EnumNames(FillOrigin) {
    return std::to_array<EnumName<FillOrigin>>({{FillOrigin::Bottom, "Bottom"},
                                                {FillOrigin::Right, "Right"},
                                                {FillOrigin::Top, "Top"},
                                                {FillOrigin::Left, "Left"}});
}

// The drawn part of a filled image.
struct FillGeometry {
    // The part of the rectangle drawn (pixels, top-left origin): the whole rectangle for None and
    // Radial.
    ScreenRect visible;
    // The matching part of the picture, in texture coordinates from its top-left corner (0..1).
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};
    // Radial only: the slice starts at startDegrees, measured clockwise on the screen from the
    // direction straight up (0: top, 90: right, 180: bottom, 270: left), and sweeps sweepDegrees,
    // positive clockwise, negative counter-clockwise; its size is 360 times the amount.
    float startDegrees = 0;
    float sweepDegrees = 360;
};

// The fill of `rect` for an amount (clamped to [0, 1]; NaN counts as 0).
FillGeometry ComputeFill(const ScreenRect& rect, FillMethod method, FillOrigin origin, float amount,
                         bool clockwise);

}  // namespace engine
