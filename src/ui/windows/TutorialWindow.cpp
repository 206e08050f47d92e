/*
 * Demonstrates a throw in a loop: a hand drags one way while the player's own aim marker points
 * the other way, at the nearest board. A finger press hides the hint, and a release brings it back
 * after a delay and once the player's throw is over. The level timer is paused on show; the first
 * shot releases it and sets the raft moving, but only a throw that catches something ends the
 * hint. The handles _showDelay and _demonstration hold the waiting and the looping routine, and
 * each is stopped before it is started again.
 */
#include "ui/windows/TutorialWindow.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "game/flow/G.h"
#include "game/flow/Level.h"
#include "game/flow/Session.h"
#include "game/player/AimDrawer.h"
#include "game/player/Player.h"
#include "game/player/RaftBuilder.h"

namespace ui {
namespace {

// Fast at first, slow at the end: 0.5 gives 1 - 0.5 * 0.5 = 0.75. The clamp keeps the result
// within 0 and 1.
float EaseOut(float t) {
    const float u = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - u * u;
}

}  // namespace

void TutorialWindow::OnShowed() {
    engine::FingerInput& input = engine::FingerInput::Current();
    input.OnFingerDown.Add(this, &TutorialWindow::HideFinger);
    input.OnFingerUp.Add(this, &TutorialWindow::ShowWithDelay);
    // Taken before ShowHint starts to move the hand; each pull is an offset from this position,
    // and HideHint returns the hand to it.
    if (hand) _handRest = hand->GetTransform().LocalPosition();
    if (game::Level* level = game::G::Instance()->Session().Level()) {
        level->PauseTimer(true);
        _player = engine::Ref<game::Player>(level->Player());
        if (_player) {
            _player->OnShoot.Add(this, &TutorialWindow::OnFirstShot);
            _player->OnThrowEnd.Add(this, &TutorialWindow::OnThrowEnd);
        }
    }
    ShowHint();
}

bool TutorialWindow::HintShown() const {
    return !_done && tutorialFinger && tutorialFinger->ActiveSelf();
}

TutorialWindow::Target TutorialWindow::NearestBoard() const {
    const game::Level* level = game::G::Instance()->Session().Level();
    const glm::vec3 from = _player ? _player->GetTransform().Position() : glm::vec3(0);
    // With no board found, the direction is world z and the distance infinite, which Demonstrate
    // clamps to the longest aim.
    Target nearest{{0, 0, 1}, std::numeric_limits<float>::infinity()};
    if (level)
        for (const engine::Ref<engine::SceneObject>& board : level->Boards()) {
            if (!board || !board->ActiveInHierarchy()) continue;
            glm::vec3 to = board->GetTransform().Position() - from;
            to.y = 0;
            const float distance = glm::length(to);
            // A board exactly at the player's place has no direction, and its zero distance would
            // be a divisor below. An offset of (3, 0, 4) gives distance 5 and direction (0.6, 0,
            // 0.8).
            if (distance <= 0 || distance >= nearest.distance) continue;
            nearest = {to / distance, distance};
        }
    return nearest;
}

void TutorialWindow::HideFinger(const engine::Finger&) {
    HideHint();
    // Cancels a reveal still waiting, or the hint would appear under the finger that is now down.
    _showDelay.Stop();
}

void TutorialWindow::ShowWithDelay(const engine::Finger&) {
    _showDelay.Stop();
    if (_done) return;
    _showDelay = StartRoutine(Reveal());
}

engine::Routine TutorialWindow::Reveal() {
    co_await engine::WaitSeconds(showDelay);
    // A throw still out decides when it is back.
    while (_player && _player->IsShooting()) co_await engine::NextFrame();
    _showDelay = {};
    // Checked again because a catch may have ended the tutorial during the waits.
    if (!_done) ShowHint();
}

void TutorialWindow::ShowHint() {
    if (_done) return;
    if (tutorialFinger) tutorialFinger->SetActive(true);
    // Only one loop may move the hand and the marker at a time.
    _demonstration.Stop();
    _demonstration = StartRoutine(Demonstrate());
}

void TutorialWindow::HideHint() {
    _demonstration.Stop();
    HideDemoAim();
    if (hand) hand->GetTransform().SetLocalPosition(_handRest);
    if (tutorialFinger) tutorialFinger->SetActive(false);
}

engine::Routine TutorialWindow::Demonstrate() {
    for (;;) {
        for (float t = 0; t < pullTime; t += GetWorld().GetTime().DeltaTime()) {
            // Boards drift: the hand and the marker follow the nearest one as it comes.
            const Target board = NearestBoard();
            // The hook flies away from the drag: the hand pulls the other way (screen y is world z).
            const glm::vec3 pull = glm::vec3(-board.direction.x, -board.direction.z, 0) * pullDistance;
            const float share = EaseOut(t / pullTime);
            if (hand) hand->GetTransform().SetLocalPosition(_handRest + pull * share);
            if (_player) {
                // The marker grows from the shortest aim to the board, within the player's range.
                // With limits 2 and 10, a board at 6 and share 0.75, it reaches 2 + (6 - 2) * 0.75
                // = 5.
                const float reach = std::clamp(board.distance, _player->minAimLength, _player->maxAimLength);
                ShowDemoAim(board.direction, _player->minAimLength + (reach - _player->minAimLength) * share);
            }
            co_await engine::NextFrame();
        }
        // Hand and marker stay where the pull ended, without following the board, until the hold
        // is over.
        co_await engine::WaitSeconds(holdTime);
        HideDemoAim();
        if (hand) hand->GetTransform().SetLocalPosition(_handRest);
        co_await engine::WaitSeconds(restTime);
    }
}

// The player's own aim marker shows the demonstration while the player is not aiming.
void TutorialWindow::ShowDemoAim(const glm::vec3& direction, float distance) {
    // The marker is shared with real aiming, so the demonstration leaves it alone while the player
    // aims or a throw is out.
    if (!_player || _player->IsAiming() || _player->IsShooting() || !_player->aimRenderer) return;
    game::AimDrawer& aim = *_player->aimRenderer;
    aim.SetDirection(direction);
    aim.SetDistance(distance);
    aim.SetEnabled(true);
}

void TutorialWindow::HideDemoAim() {
    // Once the player is aiming the marker is theirs, and hiding the hint must not switch it off.
    if (!_player || _player->IsAiming() || !_player->aimRenderer) return;
    _player->aimRenderer->SetEnabled(false);
}

void TutorialWindow::OnFirstShot() {
    // Later shots must not release the timer or start the raft again.
    if (_firstShot) return;
    _firstShot = true;
    game::Session& session = game::G::Instance()->Session();
    if (game::Level* level = session.Level()) level->PauseTimer(false);
    if (game::RaftBuilder* raft = session.Raft()) raft->Move(true);
}

void TutorialWindow::OnThrowEnd(std::int32_t caught) {
    // An empty throw leaves the tutorial running, so the hint returns through ShowWithDelay.
    if (caught <= 0 || _done) return;
    _done = true;
    DetachFingers();
    _showDelay.Stop();
    HideHint();
}

void TutorialWindow::OnHided() {
    DetachFingers();
    _showDelay.Stop();
    // Has to run before _player is reset, since HideDemoAim reaches the marker through it.
    HideHint();
    if (_player) {
        _player->OnShoot.Remove(this, &TutorialWindow::OnFirstShot);
        _player->OnThrowEnd.Remove(this, &TutorialWindow::OnThrowEnd);
    }
    _player.Reset();
}

void TutorialWindow::DetachFingers() {
    engine::FingerInput& input = engine::FingerInput::Current();
    input.OnFingerDown.Remove(this, &TutorialWindow::HideFinger);
    input.OnFingerUp.Remove(this, &TutorialWindow::ShowWithDelay);
}

}  // namespace ui
