#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// Covers the window with the start-up failure: a dark screen over everything else the world's UI
// shows, and the one line that says what went wrong, wrapped to the screen's width. Takes effect in
// the next rendered frame; the world's UI layout needs no further steps.
void ShowStartupError(engine::World& world, const std::string& line);

}  // namespace app
