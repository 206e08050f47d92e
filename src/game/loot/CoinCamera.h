#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The coin icon's animations (the "coinCamera" template): a flip about its local Z and a pulse of
// PULSE_SCALE, each eased in and out; a call while one runs is ignored, so a burst of payments gives
// one flip. Each ends exactly where it started (angles (0, 0, 0), the scale it had).
class CoinCamera final : public engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_TIME = 0.4f;

    engine::Ref<engine::SceneObject> _view;

    template <class V>
    static void Fields(V& v) {
        v("_view", &CoinCamera::_view);
    }

    // 180 degrees in 0.4 s, and a pulse.
    void RotateCoin();
    // 360 degrees in 0.6 s, and a pulse.
    void RotateKey();
    // A pulse alone.
    void ScaleCoin();
    bool IsAnimating() const { return _rotate.IsRunning() || _scale.IsRunning(); }

private:
    void Rotate(float time, float angle);
    engine::Routine SmoothRotate(float time, float angle);
    engine::Routine SmoothScale(float time);

    engine::RoutineHandle _rotate, _scale;
};

}  // namespace game
