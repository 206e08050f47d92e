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
//
// The window and its context are made once. Its own framebuffer has no multisampling: where the
// rasteriser turns out to be a GPU and samples are asked for, each frame is drawn into a
// multisampled framebuffer of the window's (BeginFrame) and resolved into the window's when it is
// done (EndFrame, Present); on a software rasteriser frames are drawn straight into the window.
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
    // Samples per pixel that frames are drawn with (0 without multisampling).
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

    // Binds the framebuffer the next frame is to be drawn into, at the drawable's current size.
    void BeginFrame();
    // Puts the frame drawn since BeginFrame into the window's own framebuffer and binds that, so that
    // its pixels can be read; nothing to do without multisampling. Present calls it too.
    void EndFrame();
    // Shows the frame drawn into the back buffer, then waits until the GL has finished the frame
    // before it: at most one frame is ever queued, whatever the video driver (an offscreen or
    // vsync-less one would let frames pile up without bound).
    void Present();
    // Blocks until the GL has finished every command issued so far (for measuring GPU time).
    void WaitForGpu() const;

private:
    RenderWindow() = default;
    void ResizeFrameTarget(glm::ivec2 size);
    void DeleteFrameTarget();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::int32_t _samples = 0;
    bool _vsync = false;
    std::string _rendererName;
    // The multisampled frame target, when frames are drawn through one; its size in pixels.
    std::uint32_t _frameBuffer = 0, _colorBuffer = 0, _depthBuffer = 0;
    glm::ivec2 _frameSize{0, 0};
    bool _frameOpen = false;
    // Signalled once the GL has finished the frame presented last.
    void* _lastFrameDone = nullptr;
};

}  // namespace engine
