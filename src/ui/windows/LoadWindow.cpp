/*
 * Moves the filler, rope and shark together through Set, with the filler's own fill as the only
 * record of progress.
 */
#include "ui/windows/LoadWindow.h"

#include <algorithm>

#include "game/tween/Tween.h"

namespace ui {

void LoadWindow::OnShowed() {
    // Load starts from this fill, so each showing begins at 0.
    if (_loadFiller) _loadFiller->SetFillAmount(0);
}

engine::Routine LoadWindow::Load(float time, float progress) {
    const float current = Progress();
    co_await game::Tween::RunTween(time, [this, current, progress](float t) {
        // From 0.2 to 0.8, a t of 0.5 gives 0.5.
        Set(current + (progress - current) * std::clamp(t, 0.0f, 1.0f));
    });
}

void LoadWindow::Set(float value) {
    if (_loadFiller) _loadFiller->SetFillAmount(value);
    if (_loadFillerRope) _loadFillerRope->SetFillAmount(1 - value);
    if (_loadFillerShark) _loadFillerShark->pivot.x = value;
}

}  // namespace ui
