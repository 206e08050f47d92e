#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace ui {

// Fades the window controller's dimming image in and out along authored curves. Four states:
// hidden (image off, alpha 0), fading in, shown (image on, alpha _maxBackgroundAlpha), fading out.
// A reversal halfway continues from the mirrored point, so a fade-out stopped at 30 % becomes a
// fade-in starting at 70 % of its own duration. Fades run as routines on this component, one step
// a frame, timed by the scaled frame time; starting one runs its first step at once.
class BackgroundController final : public engine::Component {
public:
    template <class V>
    static void Fields(V& v) {
        v("_backgroundImage", &BackgroundController::_backgroundImage);
        v("_maxBackgroundAlpha", &BackgroundController::_maxBackgroundAlpha);
        v("_showCurve", &BackgroundController::_showCurve);
        v("_hideCurve", &BackgroundController::_hideCurve);
        v("_showTime", &BackgroundController::_showTime);
        v("_hideTime", &BackgroundController::_hideTime);
    }

    // Alpha 0 (colour otherwise kept) and the image switched off.
    void Init();
    // Starts a fade-in, from the mirrored progress of a fade-out under way, else from 0 (so a shown
    // background drops to transparent and fades in again). Nothing while a fade-in runs.
    void Show();
    // The mirror image of Show.
    void Hide();

    bool ShowInProgress() const { return _showInProgress; }
    bool HideInProgress() const { return _hideInProgress; }
    float CurrentProgress() const { return _currentProgress; }
    engine::Image* BackgroundImage() const { return _backgroundImage.Get(); }

private:
    engine::Routine ShowRoutine(float startProgress);
    engine::Routine HideRoutine(float startProgress);
    // Alpha from startValue to endValue along curve over toggleTime seconds, from startProgress.
    engine::Routine Toggle(float startProgress, const engine::AnimationCurve& curve, float toggleTime,
                           float startValue, float endValue);
    static void SetAlpha(engine::Image& image, float alpha);

    engine::Ref<engine::Image> _backgroundImage;
    float _maxBackgroundAlpha = 0.787f;
    engine::AnimationCurve _showCurve;
    engine::AnimationCurve _hideCurve;
    float _showTime = 0.3f;
    float _hideTime = 0.3f;
    engine::RoutineHandle _showHandle;
    engine::RoutineHandle _hideHandle;
    bool _showInProgress = false;
    bool _hideInProgress = false;
    float _currentProgress = 0;
};

}  // namespace ui
