/*
 * Keeps the in-level display in step with the session and the level. Coins and shark spawns arrive
 * as events, subscribed in OnInit and removed in OnDestroy, while progress, the coin overlay's
 * place and the pending shark hint are refreshed by Update. The coin is drawn by a separate
 * overlay camera whose viewport is laid over the icon, so it has to be moved with the icon and
 * emptied when the window hides.
 */
#include "ui/windows/PlayWindow.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "game/flow/G.h"
#include "game/flow/Level.h"
#include "game/flow/Session.h"
#include "game/loot/CoinCamera.h"
#include "game/player/Player.h"
#include "game/progress/PlayerChoices.h"
#include "game/progress/Save.h"
#include "support/values/SaturatingAdd.h"
#include "ui/windows/LevelCaption.h"

namespace ui {

void PlayWindow::OnInit() {
    game::Session& session = game::G::Instance()->Session();
    _level = engine::Ref<game::Level>(session.Level());
    session.OnEarnCoins.Add(this, &PlayWindow::UpdateCoins);
    if (_level) {
        coinCamera = engine::Ref<game::CoinCamera>(_level->CoinCamera());
        _level->OnEnemySpawn.Add(this, &PlayWindow::OnSharkComes);
    }
    if (sharkHint) sharkHint->GetSceneObject().SetActive(false);
    engine::Camera* overlay = coinCamera ? coinCamera->GetComponent<engine::Camera>() : nullptr;
    // Without an overlay camera or an icon, _coinOverlay stays empty, which turns PlaceCoinCamera
    // into a no-op, and the icon's flat children stay visible.
    if (!overlay || !overlay->overlay || !coinIcon) return;
    _coinOverlay = engine::Ref<engine::Camera>(overlay);
    const engine::Transform& slot = coinIcon->GetTransform();
    for (std::size_t i = 0; i < slot.ChildCount(); ++i) slot.GetChild(i).GetSceneObject().SetActive(false);
}

// Converts the icon's pixel rectangle to viewport fractions. On a 1000 by 2000 screen, an icon at
// x 100, y 50 and 100 pixels square gives x 0.1, y (2000 - 50 - 100) / 2000 = 0.925, width 0.1 and
// height 0.05. A screen without size is skipped, since the sizes are divisors.
void PlayWindow::PlaceCoinCamera() {
    engine::Camera* overlay = _coinOverlay.Get();
    const engine::UiRect* icon = coinIcon.Get();
    const engine::Screen& display = GetWorld().GetScreen();
    const glm::vec2 screen{static_cast<float>(display.Width()), static_cast<float>(display.Height())};
    if (!overlay || !icon || screen.x <= 0 || screen.y <= 0) return;
    const engine::ScreenRect rect = icon->GetScreenRect();
    // Screen rectangles run from the top-left; viewports from the bottom-left.
    overlay->viewport = {rect.x / screen.x, (screen.y - rect.y - rect.height) / screen.y,
                         rect.width / screen.x, rect.height / screen.y};
}

void PlayWindow::OnDestroy() {
    // The session outlives every play window.
    if (game::G* g = game::G::Instance(); g && g->HasSave())
        g->Session().OnEarnCoins.Remove(this, &PlayWindow::UpdateCoins);
    if (game::Level* level = _level.Get()) level->OnEnemySpawn.Remove(this, &PlayWindow::OnSharkComes);
}

void PlayWindow::OnSharkComes(engine::SceneObject& shark) {
    // While one shark waits to be pointed at, later spawns are ignored.
    if (!sharkHint || _sharkToPoint || game::PlayerChoices().SharkHintShown()) return;
    _sharkToPoint = engine::Ref<engine::SceneObject>(&shark);
}

// The hint waits for the shark to come into view (it may arrive from behind the camera).
void PlayWindow::PointAtComingShark() {
    engine::SceneObject* shark = _sharkToPoint.Get();
    if (!shark || !sharkHint) return;
    // Retried from Update until Point succeeds. The hint is marked as shown only then, so a shark
    // that never came into view does not use up the player's one hint.
    if (!sharkHint->Point(*shark)) return;
    game::PlayerChoices().MarkSharkHintShown();
    _sharkToPoint = {};
}

void PlayWindow::Update() {
    PlaceCoinCamera();
    PointAtComingShark();
    const game::Level* level = _level.Get();
    if (!level) return;
    const float progress = level->GetCurrentProgress();
    if (progressBar) progressBar->SetFillAmount(progress);
    if (progressBarIcon) progressBarIcon->pivot.x = progress;
    if (engine::SceneObject* container = progressBarContainer.Get()) {
        // SetActive is called only when the state has to change, not on each frame.
        if (level->IsTimerPause() && container->ActiveSelf())
            container->SetActive(false);
        else if (!level->IsTimerPause() && !container->ActiveSelf())
            container->SetActive(true);
    }
}

// Rewrites the whole text instead of adding to the last one, so coinsAmount must be the level's
// total so far: 5 with 120 saved shows 125.
void PlayWindow::UpdateCoins(std::int32_t coinsAmount) {
    if (game::CoinCamera* camera = coinCamera.Get()) camera->RotateCoin();
    if (coins)
        coins->SetText(
            fmt::format("{0}", support::SaturatingAdd(coinsAmount, game::G::Instance()->Save().Coins())));
}

void PlayWindow::OnShowed() {
    if (levelText) levelText->SetText(LevelCaption());
    UpdateCoins(0);
    // Gives the overlay back the viewport that OnHided emptied, without waiting for the next
    // Update.
    PlaceCoinCamera();
}

void PlayWindow::OnHided() {
    // The turning coin belongs to the counter: it goes with it.
    if (engine::Camera* overlay = _coinOverlay.Get()) overlay->viewport = glm::vec4(0);
    // The joystick leaves the screen with this window, so an aim still in progress is stopped
    // here.
    game::Level* level = game::G::Instance()->Session().Level();
    if (level && level->Player()) level->Player()->StopAim();
}

}  // namespace ui
