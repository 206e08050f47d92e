/*
 * Opens the window, then builds a renderer from the dialect that window reports; the caller gets
 * both or nothing.
 */
#include "GameWindow.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/RenderError.h"

namespace app {

std::optional<GameWindow> OpenGameWindow(const AppOptions& options) {
    std::string error;
    GameWindow opened;
    opened.window = engine::RenderWindow::Open(
        engine::WindowOptions{.title = "Driftwood", .width = options.width, .height = options.height}, error);
    if (!opened.window) {
        fmt::print(stderr, "driftwood: cannot open the game window: {}\n", error);
        return std::nullopt;
    }
    try {
        opened.renderer = std::make_unique<engine::Renderer>(opened.window->Dialect());
    } catch (const engine::RenderError& failure) {
        fmt::print(stderr, "driftwood: cannot render: {}\n", failure.what());
        // Leaving here destroys the half-filled GameWindow, which closes the window that did open.
        return std::nullopt;
    }
    return opened;
}

}  // namespace app
