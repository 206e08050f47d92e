#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Finger.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/Window.h"

namespace game {
class Player;
}  // namespace game

namespace ui {

// The first level's hint, which teaches the slingshot by showing it: a hand (`hand`, on the
// joystick) presses the joystick and pulls away from the nearest board while the aim marker grows
// towards that board, again and again, with a line of text (all under `tutorialFinger`). It hides
// while a finger is down and comes back showDelay seconds after each release, unless the throw that
// followed caught something: the first such throw ends the hint for good. A throw that catches
// nothing brings it back.
//
// The level's rules stay: from the window's showing until the player's first shot the level clock
// stands still and the raft does not move; the first shot starts both. Its handlers are subscribed
// while it shows, so a window made and never shown touches neither level nor input.
class TutorialWindow final : public Window {
public:
    engine::Ref<engine::SceneObject> tutorialFinger;
    engine::Ref<engine::UiRect> hand;
    // Seconds of scaled game time.
    float showDelay = 1.5f;
    // How far the hand pulls the joystick, canvas units, and how long one pull and its hold take.
    float pullDistance = 100;
    float pullTime = 1.0f, holdTime = 0.5f, restTime = 0.6f;

    template <class V>
    static void Fields(V& v) {
        v("tutorialFinger", &TutorialWindow::tutorialFinger);
        v("hand", &TutorialWindow::hand);
        v("showDelay", &TutorialWindow::showDelay);
        v("pullDistance", &TutorialWindow::pullDistance);
        v("pullTime", &TutorialWindow::pullTime);
        v("holdTime", &TutorialWindow::holdTime);
        v("restTime", &TutorialWindow::restTime);
    }

    bool NeedShowBackground() const override { return false; }
    bool CanBeClosedByBackground() const override { return false; }

    // Whether the hint is up (not hidden for a finger, not done).
    bool HintShown() const;
    // Whether a throw has caught something: the hint is over.
    bool Done() const { return _done; }
    // The nearest board: the horizontal direction from the player to it and how far it is
    // (straight ahead and infinitely far without one).
    struct Target {
        glm::vec3 direction;
        float distance;
    };
    Target NearestBoard() const;

protected:
    void OnShowed() override;
    void OnHided() override;

private:
    void HideFinger(const engine::Finger& finger);
    void ShowWithDelay(const engine::Finger& finger);
    void OnFirstShot();
    void OnThrowEnd(std::int32_t caught);
    void DetachFingers();
    void ShowHint();
    void HideHint();
    engine::Routine Reveal();
    // The hand's loop: press, pull away from the board while the aim grows towards it, hold, let go.
    engine::Routine Demonstrate();
    void ShowDemoAim(const glm::vec3& direction, float distance);
    void HideDemoAim();

    engine::RoutineHandle _showDelay, _demonstration;
    engine::Ref<game::Player> _player;
    glm::vec3 _handRest{0};
    bool _done = false, _firstShot = false;
};

}  // namespace ui
