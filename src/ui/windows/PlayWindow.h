#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/Window.h"
#include "ui/widgets/SharkHint.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {
class CoinCamera;
class Level;
}  // namespace game

namespace ui {

// The in-level display: the level number, the level's progress as a bar with an icon sliding along
// it (hidden while the level timer is paused), the coin counter (saved coins plus those earned in
// this level) and the joystick the player aims with, which its template holds so that the joystick
// is on screen, and can be pressed, exactly while this window is visible; and the first time the
// player ever meets a shark, a hint pointing at it.
class PlayWindow final : public Window {
public:
    engine::Ref<engine::SceneObject> progressBarContainer;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::UiRect> progressBarIcon;
    engine::Ref<engine::Text> coins;
    // Set to "Level {0}" on every show; none: no level number on screen.
    engine::Ref<engine::Text> levelText;
    // Where the coin icon sits in the counter. Its children draw a flat coin; when the level's coin
    // camera has an overlay camera, they are switched off and the turning 3D coin shows there while
    // this window is visible (the overlay's viewport is emptied when it hides).
    engine::Ref<engine::UiRect> coinIcon;
    // Points at the first shark the player ever meets, once per player (game::PlayerChoices).
    engine::Ref<SharkHint> sharkHint;

    template <class V>
    static void Fields(V& v) {
        v("progressBarContainer", &PlayWindow::progressBarContainer);
        v("progressBar", &PlayWindow::progressBar);
        v("progressBarIcon", &PlayWindow::progressBarIcon);
        v("coins", &PlayWindow::coins);
        v("levelText", &PlayWindow::levelText);
        v("coinIcon", &PlayWindow::coinIcon);
        v("sharkHint", &PlayWindow::sharkHint);
    }

    bool NeedShowBackground() const override { return false; }
    bool CanBeClosedByBackground() const override { return false; }

    // Handler of the session's OnEarnCoins: the coin icon turns and the counter shows
    // coinsAmount + the saved coins.
    void UpdateCoins(std::int32_t coinsAmount);
    // Handler of the level's OnEnemySpawn.
    void OnSharkComes(engine::SceneObject& shark);

protected:
    void OnInit() override;
    void OnShowed() override;
    void OnHided() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Puts the coin camera's overlay on the coin icon's place on the screen.
    void PlaceCoinCamera();
    void PointAtComingShark();

    engine::Ref<game::CoinCamera> coinCamera;
    engine::Ref<engine::Camera> _coinOverlay;
    engine::Ref<game::Level> _level;
    // The player's first shark, until the hint has pointed at it.
    engine::Ref<engine::SceneObject> _sharkToPoint;
};

}  // namespace ui
