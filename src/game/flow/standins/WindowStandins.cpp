/*
 * Tracks window visibility and ends a window by destroying its object. The result windows' buttons
 * hand control to G, while the controller walks weak references to close or list what is visible.
 */
#include "game/flow/standins/WindowStandins.h"

#include "engine/core/World.h"
#include "game/flow/G.h"
#include "game/tween/Tween.h"
#include "support/log/PlatformLog.h"

namespace game::standins {

void Window::Show() {
    _visible = true;
    support::PlatformLog::Info(std::string("Window shown: ") + Name());
}

void Window::Close() {
    // A second Close before the object is gone returns here, so the closing is logged once.
    if (GetSceneObject().IsPendingDestroy()) return;
    _visible = false;
    support::PlatformLog::Info(std::string("Window closed: ") + Name());
    GetWorld().Destroy(GetSceneObject());
}

engine::Routine LoadWindow::Load(float seconds, float progress) {
    // Fixed before the tween, because _amount changes during it: from 0.5 towards 1, t = 0.5 gives
    // 0.75.
    const float start = _amount;
    co_await Tween::RunTween(seconds, [this, start, progress](float t) { _amount = start + (progress - start) * t; });
}

void StartWindow::Close() {
    OnPlayClick.Clear();
    Window::Close();
}

void WinWindow::PressPlay() {
    G::Instance()->PlayNext();
}

void LoseWindow::PressPlay() {
    G::Instance()->Restart();
}

void WindowsController::Init() {
    support::PlatformLog::Info("Windows controller ready");
}

void WindowsController::CloseVisibleStack() {
    // Iterates a copy, because Close is virtual and a GetOrCreateWindow call made during it would
    // change _windows mid-loop.
    const std::vector<engine::Ref<Window>> windows = _windows;
    for (const engine::Ref<Window>& window : windows)
        if (window && window->IsVisible()) window->Close();
}

std::vector<std::string> WindowsController::VisibleNames() const {
    std::vector<std::string> names;
    for (const engine::Ref<Window>& window : _windows)
        if (window && window->IsVisible()) names.emplace_back(window->Name());
    return names;
}

}  // namespace game::standins
