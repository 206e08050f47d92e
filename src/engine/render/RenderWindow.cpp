#include "engine/render/RenderWindow.h"

#include <SDL.h>

#include "engine/render/GlApi.h"
#include "engine/render/PageVisibility.h"

#include <fmt/format.h>

namespace engine {

namespace {

void AskForContext(std::int32_t samples) {
    SDL_GL_ResetAttributes();
#if DW_GL_DESKTOP
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#else
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

bool IsSoftwareRasteriser(const std::string& renderer) {
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

}  // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const WindowOptions& options, std::string& error) {
    auto window = OpenWithSamples(options, options.samples, error);
    // Which rasteriser serves shows only once a context exists; on a software one the window is made
    // again with its own sample count.
    if (window && options.softwareSamples != options.samples &&
        IsSoftwareRasteriser(window->RendererName()) && window->Samples() != options.softwareSamples) {
        window.reset();
        window = OpenWithSamples(options, options.softwareSamples, error);
    }
    return window;
}

std::unique_ptr<RenderWindow> RenderWindow::OpenWithSamples(const WindowOptions& options,
                                                            std::int32_t requested, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no video driver: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderWindow> window(new RenderWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    // In the browser the canvas follows the page's layout (resizing, rotation).
    if (options.resizable || !DW_GL_DESKTOP) flags |= SDL_WINDOW_RESIZABLE;
    // Multisampled first; a driver without it gets a plain context rather than none.
    for (const std::int32_t samples : {requested, 0}) {
        AskForContext(samples);
        window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window->_window) {
            error = fmt::format("no window: {}", SDL_GetError());
            continue;
        }
        window->_context = SDL_GL_CreateContext(window->_window);
        if (window->_context) break;
        error = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
        if (samples == 0) break;
    }
    if (!window->_context) return nullptr;
    error.clear();
    FollowPageVisibility();
    window->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->_vsync) SDL_GL_SetSwapInterval(0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    window->_samples = samples;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = name ? name : "unknown";
    return window;
}

RenderWindow::~RenderWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 RenderWindow::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

glm::ivec2 RenderWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

void RenderWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine

namespace engine {

void RenderWindow::WaitForGpu() const {
    glFinish();
}

}  // namespace engine
