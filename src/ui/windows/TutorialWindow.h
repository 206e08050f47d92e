#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Finger.h"
#include "ui/framework/Window.h"

namespace game {
class Player;
}  // namespace game

namespace ui {

// The first level's hint: a pointing finger over the joystick. From its showing until the player's
// first shot the level clock stands still and the raft does not move; the finger hides while a
// finger is down and comes back showDelay seconds after each release that did not lead to a shot.
// The first shot starts the clock and the raft and leaves the finger hidden. Its handlers are
// subscribed while it shows, so a window made and never shown touches neither level nor input.
class TutorialWindow final : public Window {
public:
    engine::Ref<engine::SceneObject> tutorialFinger;
    // Seconds of scaled game time.
    float showDelay = 1.5f;

    template <class V>
    static void Fields(V& v) {
        v("tutorialFinger", &TutorialWindow::tutorialFinger);
        v("showDelay", &TutorialWindow::showDelay);
    }

    bool NeedShowBackground() const override { return false; }
    bool CanBeClosedByBackground() const override { return false; }

protected:
    void OnShowed() override;
    void OnHided() override;

private:
    void HideFinger(const engine::Finger& finger);
    void ShowWithDelay(const engine::Finger& finger);
    void OnFirstShot();
    // Drops the finger and shot handlers.
    void Detach();
    engine::Routine Reveal();

    engine::RoutineHandle _showDelay;
    engine::Ref<game::Player> _player;
};

}  // namespace ui
