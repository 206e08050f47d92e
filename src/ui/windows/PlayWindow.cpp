#include "ui/windows/PlayWindow.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/flow/Level.h"
#include "game/flow/Session.h"
#include "game/loot/CoinCamera.h"
#include "game/player/Player.h"
#include "game/progress/Save.h"
#include "ui/windows/LevelCaption.h"

namespace ui {

void PlayWindow::OnInit() {
    game::Session& session = game::G::Instance()->Session();
    _level = engine::Ref<game::Level>(session.Level());
    session.OnEarnCoins.Add(this, &PlayWindow::UpdateCoins);
    if (_level) coinCamera = engine::Ref<game::CoinCamera>(_level->CoinCamera());
}

void PlayWindow::OnDestroy() {
    // The session outlives every play window.
    if (game::G* g = game::G::Instance(); g && g->HasSave())
        g->Session().OnEarnCoins.Remove(this, &PlayWindow::UpdateCoins);
}

void PlayWindow::Update() {
    const game::Level* level = _level.Get();
    if (!level) return;
    const float progress = level->GetCurrentProgress();
    if (progressBar) progressBar->SetFillAmount(progress);
    if (progressBarIcon) progressBarIcon->pivot.x = progress;
    if (engine::SceneObject* container = progressBarContainer.Get()) {
        if (level->IsTimerPause() && container->ActiveSelf())
            container->SetActive(false);
        else if (!level->IsTimerPause() && !container->ActiveSelf())
            container->SetActive(true);
    }
}

void PlayWindow::UpdateCoins(std::int32_t coinsAmount) {
    if (game::CoinCamera* camera = coinCamera.Get()) camera->RotateCoin();
    if (coins) coins->SetText(fmt::format("{0}", coinsAmount + game::G::Instance()->Save().Coins()));
}

void PlayWindow::OnShowed() {
    if (levelText) levelText->SetText(LevelCaption());
    UpdateCoins(0);
}

void PlayWindow::OnHided() {
    game::Level* level = game::G::Instance()->Session().Level();
    if (level && level->Player()) level->Player()->StopAim();
}

}  // namespace ui
