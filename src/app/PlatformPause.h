#pragma once

namespace app {

// Routes the platform's pause and resume (engine::Application, fed by the window's focus and
// background events) to what must hear them: the audio, which falls silent until the return, and
// the game's own handler (game::G::OnApplicationPause), which connects attribution again on every
// return. Subscribes to the current world's Application events; call once per world.
void RoutePlatformPause();

}  // namespace app
