#include "engine/render/RenderWindow.h"

#include <SDL.h>

#include "engine/render/GlApi.h"
#include "engine/render/PageVisibility.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

namespace {

// `samples` multisamples the window's own buffer, which only the browser uses: there the canvas
// antialiases, and the desktop draws its samples into a framebuffer of its own instead.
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
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(0, samples));
}

bool IsSoftwareRasteriser(const std::string& renderer) {
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

// Frames that the GL takes longer than this to finish are given up waiting for, so that a hung
// driver cannot hang the loop.
constexpr GLuint64 FRAME_WAIT_NANOSECONDS = 1'000'000'000;

}  // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no video driver: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderWindow> window(new RenderWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    // In the browser the canvas follows the page's layout (resizing, rotation).
    if (options.resizable || !DW_GL_DESKTOP) flags |= SDL_WINDOW_RESIZABLE;
    AskForContext(DW_GL_DESKTOP ? 0 : options.samples);
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        error = fmt::format("no window: {}", SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format(DW_GL_DESKTOP ? "no OpenGL 3.3 core context: {}" : "no WebGL 2 context: {}",
                            SDL_GetError());
        return nullptr;
    }
    error.clear();
    FollowPageVisibility();
    window->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->_vsync) SDL_GL_SetSwapInterval(0);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = name ? name : "unknown";
#if !DW_GL_DESKTOP
    // WebGL cannot resolve a multisampled framebuffer into a canvas of another format, and the
    // canvas antialiases by itself.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    window->_samples = samples;
    return window;
#endif
    // Which rasteriser serves shows only once the context exists, so the samples are chosen now and
    // drawn through a framebuffer of the window's own.
    const std::int32_t wanted =
        IsSoftwareRasteriser(window->_rendererName) ? options.softwareSamples : options.samples;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    window->_samples = std::max(0, std::min(wanted, static_cast<std::int32_t>(most)));
    if (window->_samples > 0) {
        // A driver that cannot make the multisampled target draws without one.
        window->ResizeFrameTarget(window->DrawableSize());
        if (!window->_frameBuffer) window->_samples = 0;
    }
    return window;
}

RenderWindow::~RenderWindow() {
    if (_context) {
        if (_lastFrameDone) glDeleteSync(static_cast<GLsync>(_lastFrameDone));
        DeleteFrameTarget();
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderWindow::ResizeFrameTarget(glm::ivec2 size) {
    DeleteFrameTarget();
    if (size.x <= 0 || size.y <= 0) return;
    GLuint buffers[2] = {0, 0};
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _colorBuffer = buffers[0];
    _depthBuffer = buffers[1];
    _frameBuffer = frame;
    _frameSize = size;
    if (!complete) DeleteFrameTarget();
}

void RenderWindow::DeleteFrameTarget() {
    if (_frameBuffer) glDeleteFramebuffers(1, &_frameBuffer);
    const GLuint buffers[2] = {_colorBuffer, _depthBuffer};
    if (_colorBuffer || _depthBuffer) glDeleteRenderbuffers(2, buffers);
    _frameBuffer = _colorBuffer = _depthBuffer = 0;
    _frameSize = {0, 0};
}

void RenderWindow::BeginFrame() {
    if (DW_GL_DESKTOP && _samples > 0) {
        const glm::ivec2 size = DrawableSize();
        if (size != _frameSize) ResizeFrameTarget(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    _frameOpen = _frameBuffer != 0;
}

void RenderWindow::EndFrame() {
    if (!_frameOpen) return;
    _frameOpen = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _frameSize.x, _frameSize.y, 0, 0, _frameSize.x, _frameSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
    EndFrame();
    SDL_GL_SwapWindow(_window);
    // The browser paces frames itself, and WebGL allows no waiting on a fence.
    if (!DW_GL_DESKTOP) return;
    if (_lastFrameDone) {
        const auto done = static_cast<GLsync>(_lastFrameDone);
        glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NANOSECONDS);
        glDeleteSync(done);
    }
    _lastFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine

namespace engine {

void RenderWindow::WaitForGpu() const {
    glFinish();
}

}  // namespace engine
