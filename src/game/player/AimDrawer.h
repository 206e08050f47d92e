#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/Color.h"
#include "engine/render/ImmediateDrawer.h"

namespace game {

// The aim marker: a row of flat discs from the drawer's position along the aim direction, arching
// upward in the middle. The player enables it while aiming and feeds it direction and length; the
// renderer draws it once per camera render while it is enabled, and nothing is kept between them.
// Each disc is drawn over a ring of `_outlineColor`, `_outlineWidth` wider and a little lower, so
// that a light disc reads on bright water and its dark rim on dark storm water.
class AimDrawer final : public engine::ImmediateDrawer {
public:
    // One disc lying flat (normal straight up): centre in world units, radius in world units.
    struct Disc {
        glm::vec3 centre{0};
        float radius = 0;
        engine::Color color;
    };

    template <class V>
    static void Fields(V& v) {
        v("_circleCount", &AimDrawer::_circleCount);
        v("_maxDistance", &AimDrawer::_maxDistance);
        v("_minRadius", &AimDrawer::_minRadius);
        v("_maxRadius", &AimDrawer::_maxRadius);
        v("_radiusCurve", &AimDrawer::_radiusCurve);
        v("_minHeight", &AimDrawer::_minHeight);
        v("_maxHeight", &AimDrawer::_maxHeight);
        v("_heightCurve", &AimDrawer::_heightCurve);
        v("_startColor", &AimDrawer::_startColor);
        v("_finishColor", &AimDrawer::_finishColor);
        v("_colorCurve", &AimDrawer::_colorCurve);
        v("_outlineColor", &AimDrawer::_outlineColor);
        v("_outlineWidth", &AimDrawer::_outlineWidth);
    }

    // How far under its disc an outline lies, world units: enough to stay below it in depth.
    static constexpr float OUTLINE_DROP = 0.02f;

    void SetMaxDistance(float maxDistance) { _maxDistance = maxDistance; }
    // Clamped to [0, max distance]; takes effect at the next Draw.
    void SetDistance(float distance);
    // A horizontal unit vector.
    void SetDirection(const glm::vec3& direction) { _direction = direction; }
    float Distance() const { return _distance; }
    const glm::vec3& Direction() const { return _direction; }

    // The quadratic Bezier point at `t` from start to end whose control point lies halfway between
    // them in x and z and `height` above the start.
    static glm::vec3 GetLerpPoint(const glm::vec3& startPosition, const glm::vec3& endPosition, float height,
                                  float t);

    // Lays out the discs for one render (none when the count is below 1) and answers them; they stay
    // valid until the next lay-out. Allocates only when the disc count grows.
    const std::vector<Disc>& LayOutDiscs();
    // Records the discs, lying flat, each over its outline (none when the width is 0), into this
    // render's command.
    void Draw(const engine::RenderView& camera, engine::ImmediateCommand& command) override;

private:
    std::int32_t _circleCount = 10;
    float _distance = 0;
    float _maxDistance = 8;
    float _minRadius = 0.1f, _maxRadius = 0.3f;
    engine::AnimationCurve _radiusCurve;
    float _minHeight = 0, _maxHeight = 2;
    engine::AnimationCurve _heightCurve;
    engine::Color _startColor, _finishColor;
    engine::AnimationCurve _colorCurve;
    engine::Color _outlineColor{0, 0, 0, 0};
    float _outlineWidth = 0;
    glm::vec3 _direction{0, 0, 1};
    std::vector<Disc> _discs;
};

}  // namespace game
