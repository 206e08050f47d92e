/*
 * Blends the two ratios as logarithms, which makes equal enlargement and reduction cancel out.
 */
#include "engine/ui/CanvasScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 reference, float match) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float widthLog = std::log2(screenSize.x / reference.x);
    const float heightLog = std::log2(screenSize.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Ratios 2 and 0.5 have logarithms 1 and -1; halfway between is 0, a scale of 1.
    return std::exp2(widthLog + (heightLog - widthLog) * t);
}

}  // namespace engine
