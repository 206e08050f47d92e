#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/GameWindows.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/LoadWindow.h"

namespace game {
class G;
}

namespace ui {

// The game's windows for each moment of the session: a component beside the WindowsController on
// the root object of G's window-controller template. Each request gets (or makes) its windows from
// that controller by type and shows or closes them; the windows themselves call back into the game
// (the start window's play button into Session::Play, the result windows' into G).
class GameWindowFlow final : public game::GameWindows {
public:
    void Init() override;

    void ShowLoading() override;
    bool HasLoading() const override { return static_cast<bool>(_loading); }
    engine::Routine FillLoading(float time, float progress) override;
    void CloseLoading() override;

    void ShowStart(game::Session& session) override;
    void CloseStart() override;
    void ShowInLevel() override;
    void ShowTutorial() override;
    void CloseInLevel() override;
    void ShowLost() override;
    void ShowWon() override;
    void CloseAll() override;

    // The WindowsController on this object; raises support::InvalidOperationError when the object
    // has none.
    WindowsController& Controller() const;

private:
    engine::Ref<LoadWindow> _loading;
};

// The window controller of G's windows; raises support::InvalidOperationError (G's) before start-up
// made them.
WindowsController& ControllerOf(const game::G& g);

}  // namespace ui
