#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class Session;

// The game's windows as the game asks for them: one request for each moment of the session's flow.
// The game names no window; the ui layer implements this on the root object of G's window-controller
// template, which G instantiates and keeps for the whole run. Every request acts at once and
// synchronously (windows are made on first request); a window whose template is missing is left out,
// with the controller's error line.
class GameWindows : public engine::Component {
public:
    // Called once by G's start-up routine before anything is shown.
    virtual void Init() = 0;

    // Loading: shows the loading window. HasLoading answers whether that window still exists (none
    // when it could not be made); FillLoading moves its bar to `progress` (0..1) in `time` seconds of
    // scaled game time and ends on arrival (ask HasLoading first: without the window it still costs
    // the waiting routine a frame); CloseLoading closes it, when there is one.
    virtual void ShowLoading() = 0;
    virtual bool HasLoading() const = 0;
    virtual engine::Routine FillLoading(float time, float progress) = 0;
    virtual void CloseLoading() = 0;

    // Ready: shows the start window, its play button bound to Play of `session`.
    virtual void ShowStart(Session& session) = 0;
    virtual void CloseStart() = 0;
    // Playing: the play window, then the raft window; the tutorial's hint on top for the first level.
    virtual void ShowInLevel() = 0;
    virtual void ShowTutorial() = 0;
    // End of play: closes the raft window, the play window and the tutorial's hint, in this order.
    virtual void CloseInLevel() = 0;
    // The result windows.
    virtual void ShowLost() = 0;
    virtual void ShowWon() = 0;
    // Reload: closes every visible window.
    virtual void CloseAll() = 0;
};

}  // namespace game
