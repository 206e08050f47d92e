/*
 * Turns the current aim length and direction into a row of discs and records them for drawing.
 * Draw calls LayOutDiscs anew each time, so changed settings show at the next render. The row's
 * length is the aim distance, and its arch grows with the share of the maximum distance.
 */
#include "game/player/AimDrawer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/tween/Lerp.h"

namespace game {

void AimDrawer::SetDistance(float distance) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    _distance = std::clamp(distance, 0.0f, std::max(_maxDistance, 0.0f));
}

glm::vec3 AimDrawer::GetLerpPoint(const glm::vec3& startPosition, const glm::vec3& endPosition, float height,
                                  float t) {
    // The curve does not reach the control point: between ends at height 0, a height of 2 lifts
    // the middle (t = 0.5) by 1.
    const glm::vec3 control{(startPosition.x + endPosition.x) / 2, startPosition.y + height,
                            (startPosition.z + endPosition.z) / 2};
    const float u = 1 - t;
    return u * u * startPosition + 2 * u * t * control + t * t * endPosition;
}

const std::vector<AimDrawer::Disc>& AimDrawer::LayOutDiscs() {
    _discs.clear();
    const float height = Lerp(_minHeight, _maxHeight, _maxDistance != 0 ? _distance / _maxDistance : 0);
    const glm::vec3 origin = GetTransform().Position();
    // A single disc has no row to spread over: it sits at the drawer.
    const float last = _circleCount > 1 ? static_cast<float>(_circleCount - 1) : 1.0f;
    for (std::int32_t i = 0; i < _circleCount; ++i) {
        // Runs from 0 at the drawer to exactly 1 at the far end: ten discs give steps of 1/9.
        const float t = static_cast<float>(i) / last;
        const float lift = GetLerpPoint({0, 0, 0}, {0, 0, 1}, height, _heightCurve.Evaluate(1 - t)).y;
        _discs.push_back(
            {origin + glm::vec3(0, 1, 0) * lift + _direction * _distance * (static_cast<float>(i) / last),
             Lerp(_minRadius, _maxRadius, _radiusCurve.Evaluate(1 - t)),
             Lerp(_startColor, _finishColor, _colorCurve.Evaluate(t))});
    }
    return _discs;
}

void AimDrawer::Draw(const engine::RenderView&, engine::ImmediateCommand& command) {
    for (const Disc& disc : LayOutDiscs()) {
        if (_outlineWidth > 0)
            command.Disc(disc.centre - glm::vec3(0, OUTLINE_DROP, 0), {0, 1, 0}, disc.radius + _outlineWidth,
                         _outlineColor);
        command.Disc(disc.centre, {0, 1, 0}, disc.radius, disc.color);
    }
}

}  // namespace game
