#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"

namespace game {

// A popping coin (the "Coin" template): Move bursts it out along a random heading, POP_TIME seconds
// along `_dropCurve`, then flies it in FLY_TIME seconds along `_moveCurve` to one unit above the
// player (read anew each frame), spinning all the while; then `destroyFx` and it is destroyed.
class LootCoin final : public engine::Component {
public:
    static constexpr float POP_TIME = 0.25f;
    static constexpr float FLY_TIME = 0.35f;
    // Degrees a second about its own up axis.
    static constexpr float SPIN_SPEED = 360;

    engine::AnimationCurve _dropCurve;
    engine::AnimationCurve _moveCurve;
    engine::ResourceRef<engine::Template> destroyFx;
    // Elevation of the pop-out above the horizontal, degrees.
    float _angleForce = 70;
    // Pop-out distance range, world units.
    float minForce = 2, maxForce = 3;

    template <class V>
    static void Fields(V& v) {
        v("_dropCurve", &LootCoin::_dropCurve);
        v("_moveCurve", &LootCoin::_moveCurve);
        v("destroyFx", &LootCoin::destroyFx);
        v("_angleForce", &LootCoin::_angleForce);
        v("minForce", &LootCoin::minForce);
        v("maxForce", &LootCoin::maxForce);
    }

    void Move();
    // The pop-out for a heading of `headingDegrees` about the vertical (0 is +Z) and a length.
    glm::vec3 PopOut(float headingDegrees, float force) const;

private:
    engine::Routine Flight(glm::vec3 popOut);
    engine::Routine Spin();
};

}  // namespace game
