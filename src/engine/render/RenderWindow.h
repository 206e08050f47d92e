#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/ShaderSource.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Driftwood";
    // Size in screen points (the drawable may hold more pixels on a high-DPI display).
    std::int32_t width = 540, height = 960;
    bool resizable = true;
    // Multisampling samples asked for; the window falls back to none where the driver offers none.
    std::int32_t samples = 4;
    // Samples on a software rasteriser (Mesa's llvmpipe or softpipe), where multisampling about
    // doubles the cost of every frame: by default none.
    std::int32_t softwareSamples = 0;
    // Vsync is asked for; whether it holds shows in VsyncOn (the frame loop caps its rate anyway).
    bool vsync = true;
};

// An SDL window with an OpenGL 3.3 core context, current on the main thread for the window's life.
// Under SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen) the same code gets an EGL context on
// Mesa's software renderer with no display at all. Only one window exists at a time.
class RenderWindow {
public:
    // Opens the window and its context. Answers null when either cannot be made, with `error` set to
    // one line naming what is missing (the video driver, the window, a GL 3.3 core context).
    static std::unique_ptr<RenderWindow> Open(const WindowOptions& options, std::string& error);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    SDL_Window* Handle() const { return _window; }
    // Size of the drawable in pixels, which high-DPI displays make larger than the window's size.
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    // Samples per pixel of the default framebuffer (0 without multisampling).
    std::int32_t Samples() const { return _samples; }
    bool VsyncOn() const { return _vsync; }
    // The shading language of the context: desktop GL 3.3 core, or GLSL ES 3.00 for WebGL 2.
    GlslDialect Dialect() const {
#ifdef __EMSCRIPTEN__
        return GlslDialect::Es300;
#else
        return GlslDialect::Gl330Core;
#endif
    }
    // The GL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"), for logs.
    const std::string& RendererName() const {
        return _rendererName;
    }

    // Shows the frame drawn into the back buffer.
    void Present();
    // Blocks until the GL has finished every command issued so far (for measuring GPU time).
    void WaitForGpu() const;

private:
    RenderWindow() = default;
    static std::unique_ptr<RenderWindow> OpenWithSamples(const WindowOptions& options, std::int32_t samples,
                                                         std::string& error);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::int32_t _samples = 0;
    bool _vsync = false;
    std::string _rendererName;
};

}  // namespace engine
