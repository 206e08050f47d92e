#include "ui/windows/TutorialWindow.h"

#include "engine/input/FingerInput.h"
#include "game/flow/G.h"
#include "game/flow/Level.h"
#include "game/flow/Session.h"
#include "game/player/Player.h"
#include "game/player/RaftBuilder.h"

namespace ui {

void TutorialWindow::OnShowed() {
    engine::FingerInput& input = engine::FingerInput::Current();
    input.OnFingerDown.Add(this, &TutorialWindow::HideFinger);
    input.OnFingerUp.Add(this, &TutorialWindow::ShowWithDelay);
    game::Level* level = game::G::Instance()->Session().Level();
    if (!level) return;
    level->PauseTimer(true);
    _player = engine::Ref<game::Player>(level->Player());
    if (_player) _player->OnShoot.Add(this, &TutorialWindow::OnFirstShot);
}

void TutorialWindow::HideFinger(const engine::Finger&) {
    if (tutorialFinger) tutorialFinger->SetActive(false);
    _showDelay.Stop();
}

void TutorialWindow::ShowWithDelay(const engine::Finger&) {
    _showDelay.Stop();
    _showDelay = StartRoutine(Reveal());
}

engine::Routine TutorialWindow::Reveal() {
    co_await engine::WaitSeconds(showDelay);
    if (tutorialFinger) tutorialFinger->SetActive(true);
    _showDelay = {};
}

void TutorialWindow::OnFirstShot() {
    Detach();
    game::Session& session = game::G::Instance()->Session();
    if (game::Level* level = session.Level()) level->PauseTimer(false);
    if (game::RaftBuilder* raft = session.Raft()) raft->Move(true);
    _showDelay.Stop();
}

void TutorialWindow::OnHided() {
    Detach();
}

void TutorialWindow::Detach() {
    engine::FingerInput& input = engine::FingerInput::Current();
    input.OnFingerDown.Remove(this, &TutorialWindow::HideFinger);
    input.OnFingerUp.Remove(this, &TutorialWindow::ShowWithDelay);
    if (_player) _player->OnShoot.Remove(this, &TutorialWindow::OnFirstShot);
    _player.Reset();
}

}  // namespace ui
