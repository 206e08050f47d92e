#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace ui {

// The raft window's two bar motions. The window keeps one of each and restarts it on every health
// change, so that a change allocates nothing (every tween or sequence of the tween engine is a new
// node). They keep the tween engine's timing: a motion started during a frame first advances in
// that frame's after-update step, by the whole frame's scaled seconds, and takes its start values
// then; it eases with EaseOutQuad (the punch's wave runs on eased time) and lands exactly on its
// end, however long the frame that passes it. Targets are weak: once one is gone, the motion stops
// touching it.

// A fill amount from where it stands at the first advance to a target.
class FillMotion {
public:
    // Replaces a motion still running, where it stands. `seconds` of 0 or less lands at the first
    // advance.
    void Start(engine::Ref<engine::Image> image, float to, float seconds);
    // Stops it where it is; the fill stays.
    void Kill() { _running = false; }
    bool IsActive() const { return _running; }
    void Advance(float deltaTime);

private:
    engine::Ref<engine::Image> _image;
    float _from = 0;
    float _to = 0;
    float _seconds = 0;
    float _elapsed = 0;
    bool _started = false;
    bool _running = false;
};

// The bar's shake: a punch of its local position by `punch` and back over SHAKE_SECONDS (ten swings,
// full elasticity, no snapping). With a flash image, that image turns red as the shake begins and
// goes back to white over FLASH_BACK_SECONDS once the punch has ended.
class ShakeMotion {
public:
    static constexpr float SHAKE_SECONDS = 0.3f;
    static constexpr std::int32_t SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_ELASTICITY = 1;
    static constexpr float FLASH_BACK_SECONDS = 0.1f;
    static constexpr engine::Color RED{1, 0, 0, 1};
    static constexpr engine::Color WHITE{1, 1, 1, 1};

    // Replaces a shake still running, where it stands (Complete it first to land it). A null flash:
    // no flash.
    void Start(engine::Ref<engine::UiRect> bar, const glm::vec3& punch, engine::Ref<engine::Image> flash);
    bool IsPlaying() const { return _running; }
    // Stops it where it is: the bar keeps its offset, the flash its colour.
    void Kill() { _running = false; }
    // Runs what remains at once: the red flash if it has not begun, the bar back where the shake
    // began, the flash white. Nothing when it is not running.
    void Complete();
    void Advance(float deltaTime);

private:
    float Length() const;
    void Begin();
    void Show();

    engine::Ref<engine::UiRect> _bar;
    engine::Ref<engine::Image> _flash;
    glm::vec3 _punch{0};
    glm::vec3 _base{0};
    engine::Color _flashFrom;
    float _elapsed = 0;
    bool _hasFlash = false;
    bool _started = false;
    bool _flashBackStarted = false;
    bool _running = false;
};

}  // namespace ui
