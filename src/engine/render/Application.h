#pragma once

#include "engine/core/Event.h"

namespace engine {

// The application's pause state as the platform reports it: the window minimised or out of focus
// (a phone app sent to the background), then back. While paused the windowed run stops the game
// clock; audio and game code subscribe to stop their sound and save what they must. Belongs to the
// current World: every new world starts unpaused with no subscribers. Main thread only.
class Application {
public:
    static bool IsPaused();
    // Raised once on each change, after IsPaused has taken the new value.
    static Event<>& OnPause();
    static Event<>& OnResume();
    // Called by the run that owns the window; setting the state it already has raises nothing.
    static void SetPaused(bool paused);
};

}  // namespace engine
