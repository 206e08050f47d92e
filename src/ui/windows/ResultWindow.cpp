/*
 * Holds back pointer input on each show, then starts a routine that polls once a frame before
 * letting it through.
 */
#include "ui/windows/ResultWindow.h"

namespace ui {

void ResultWindow::OnShowed() {
    _takesTouches = false;
    SetMouseInteraction(false);
    OnResultShowed();
    StartRoutine(TakeTouchesOnceIn());
}

engine::Routine ResultWindow::TakeTouchesOnceIn() {
    while (Animator() && !IsWindowStay()) co_await engine::NextFrame();
    SetMouseInteraction(true);
    _takesTouches = true;
}

}  // namespace ui
