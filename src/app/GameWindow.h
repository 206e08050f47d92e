#pragma once

#include <memory>
#include <optional>

#include "AppOptions.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"

namespace app {

// The game's window with its renderer, as the windowed run and the window screenshots use them.
struct GameWindow {
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<engine::Renderer> renderer;
};

// Opens a window of the options' size and a renderer for it. On failure prints one line naming what
// is missing to standard error and answers nothing.
std::optional<GameWindow> OpenGameWindow(const AppOptions& options);

}  // namespace app
