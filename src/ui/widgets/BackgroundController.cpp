/*
 * Drives the dimming image's alpha with two routines that share one progress value and a pair of
 * in-progress flags. Show and Hide each stop the opposite routine before starting their own, and
 * both routines do their work through Toggle. The flags are raised inside the routines, which
 * guards against a repeated call because the first step runs at once.
 */
#include "ui/widgets/BackgroundController.h"

#include "engine/core/World.h"

namespace ui {

void BackgroundController::Init() {
    if (engine::Image* image = _backgroundImage.Get()) {
        SetAlpha(*image, 0);
        image->SetEnabled(false);
    }
}

void BackgroundController::Show() {
    if (_showInProgress) return;
    float progress = 0;
    if (_hideInProgress) {
        _hideHandle.Stop();
        progress = 1 - _currentProgress;
        // A stopped routine never reaches its own line that clears the flag. Left set, it would
        // make the next Hide return early.
        _hideInProgress = false;
    }
    _showHandle = StartRoutine(ShowRoutine(progress));
}

void BackgroundController::Hide() {
    if (_hideInProgress) return;
    float progress = 0;
    if (_showInProgress) {
        _showHandle.Stop();
        progress = 1 - _currentProgress;
        _showInProgress = false;
    }
    _hideHandle = StartRoutine(HideRoutine(progress));
}

engine::Routine BackgroundController::ShowRoutine(float startProgress) {
    _showInProgress = true;
    if (engine::Image* image = _backgroundImage.Get()) image->SetEnabled(true);
    co_await Toggle(startProgress, _showCurve, _showTime, 0, _maxBackgroundAlpha);
    _showInProgress = false;
}

engine::Routine BackgroundController::HideRoutine(float startProgress) {
    _hideInProgress = true;
    co_await Toggle(startProgress, _hideCurve, _hideTime, _maxBackgroundAlpha, 0);
    // Runs only when the fade-out completes; a Show that interrupts it stops the routine first, so
    // the image stays on.
    if (engine::Image* image = _backgroundImage.Get()) image->SetEnabled(false);
    _hideInProgress = false;
}

engine::Routine BackgroundController::Toggle(float startProgress, const engine::AnimationCurve& curve,
                                             float toggleTime, float startValue, float endValue) {
    _currentProgress = startProgress;
    // With startProgress 0.7 and toggleTime 0.3 the clock starts at 0.21, leaving 0.09 seconds.
    float elapsed = startProgress * toggleTime;
    while (elapsed < toggleTime) {
        _currentProgress = elapsed / toggleTime;
        // Not clamped: an authored curve may overshoot.
        if (engine::Image* image = _backgroundImage.Get())
            SetAlpha(*image, startValue + (endValue - startValue) * curve.Evaluate(elapsed / toggleTime));
        elapsed += GetWorld().GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the exact end value is written here. A
    // toggleTime of 0 skips the loop and lands at once.
    if (engine::Image* image = _backgroundImage.Get()) SetAlpha(*image, endValue);
}

void BackgroundController::SetAlpha(engine::Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace ui
