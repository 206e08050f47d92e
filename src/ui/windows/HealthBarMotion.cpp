/*
 * Steps a bar's fill and a bar's shake through time, one Advance call after another. Start only
 * records the request; the first Advance reads the starting values from the target, and later ones
 * write interpolated values until the time is up. The shake has two stages on one clock, the punch
 * and then the flash's return to white.
 */
#include "ui/windows/HealthBarMotion.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Punch.h"
#include "engine/tween/TweenValues.h"

namespace ui {
namespace {

constexpr engine::Ease EASE = engine::Ease::EaseOutQuad;

// The eased fraction of `elapsed` into a stretch of `seconds`; exactly 1 once it is over.
float Eased(float elapsed, float seconds) {
    // The negated test also catches a NaN length, and returning here avoids a division by zero.
    if (!(seconds > 0) || elapsed >= seconds) return 1;
    return engine::Easing::Evaluate(EASE, std::max(elapsed, 0.0f) / seconds);
}

}  // namespace

void FillMotion::Start(engine::Ref<engine::Image> image, float to, float seconds) {
    _image = image;
    _to = to;
    _seconds = seconds;
    _elapsed = 0;
    _started = false;
    _running = true;
}

void FillMotion::Advance(float deltaTime) {
    if (!_running) return;
    engine::Image* image = _image.Get();
    if (!image) {
        _running = false;
        return;
    }
    if (!_started) {
        _started = true;
        _from = image->FillAmount();
    }
    _elapsed += deltaTime;
    const bool done = !(_seconds > 0) || _elapsed >= _seconds;
    // EaseOutQuad gives 0.75 at half time, so a fill going from 0.8 to 0.4 then stands at 0.5. The
    // last step writes the target itself, free of rounding.
    image->SetFillAmount(done ? _to : engine::TweenLerp(_from, _to, Eased(_elapsed, _seconds)));
    if (done) _running = false;
}

void ShakeMotion::Start(engine::Ref<engine::UiRect> bar, const glm::vec3& punch,
                        engine::Ref<engine::Image> flash) {
    _bar = bar;
    _punch = punch;
    _flash = flash;
    // Kept as a flag so that the length stays 0.4 seconds even if the image disappears midway.
    _hasFlash = static_cast<bool>(flash);
    _elapsed = 0;
    _started = false;
    _flashBackStarted = false;
    _running = true;
}

float ShakeMotion::Length() const {
    return _hasFlash ? SHAKE_SECONDS + FLASH_BACK_SECONDS : SHAKE_SECONDS;
}

void ShakeMotion::Begin() {
    _started = true;
    // The bar's present position becomes the rest position, so a shake started over one still
    // displaced would settle at that offset.
    if (engine::UiRect* bar = _bar.Get()) _base = bar->GetTransform().LocalPosition();
    if (engine::Image* flash = _flash.Get()) flash->color = RED;
}

void ShakeMotion::Complete() {
    if (!_running) return;
    // With the clock already at the end, a zero step is enough: Advance begins the shake if
    // needed, writes the final values and stops it.
    _elapsed = Length();
    Advance(0);
}

void ShakeMotion::Advance(float deltaTime) {
    if (!_running) return;
    if (!_bar) {
        _running = false;
        return;
    }
    if (!_started) Begin();
    _elapsed += deltaTime;
    Show();
    if (_elapsed >= Length()) _running = false;
}

void ShakeMotion::Show() {
    engine::Transform& bar = _bar->GetTransform();
    if (_elapsed < SHAKE_SECONDS) {
        const float wave = engine::PunchWave(Eased(_elapsed, SHAKE_SECONDS), SHAKE_VIBRATO, SHAKE_ELASTICITY);
        bar.SetLocalPosition(_base + _punch * wave);
        return;
    }
    // Also covers a long frame that jumps past the punch's end, which would otherwise leave the
    // bar displaced.
    bar.SetLocalPosition(_base);
    engine::Image* flash = _flash.Get();
    if (!flash) return;
    if (!_flashBackStarted) {
        _flashBackStarted = true;
        // Read once, as the second stage begins, so the fade starts from the colour the image has
        // then.
        _flashFrom = flash->color;
    }
    // The end is judged on the whole length, so that a completed shake lands on white exactly.
    flash->color =
        _elapsed >= Length()
            ? WHITE
            : engine::TweenLerp(_flashFrom, WHITE, Eased(_elapsed - SHAKE_SECONDS, FLASH_BACK_SECONDS));
}

}  // namespace ui
