/*
 * Decides whether a window could be seen, first from three environment variables and then, only if
 * they leave the question open, by starting SDL's video subsystem. MissingDisplay receives the
 * probe as a callable, so an early answer costs no SDL start. Between the two, an empty driver
 * name stands for failure.
 */
#include "app/launch/DisplayCheck.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace app {
namespace {

std::string Variable(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // thus look the same to MissingDisplay.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("SDL_VIDEODRIVER")};
}

VideoProbe ProbeVideo() {
    // The display libraries SDL tries in turn print their own complaints (an unset XDG_RUNTIME_DIR,
    // an unreachable X server); the probe's answer, with SDL's reason, is what the caller reports.
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when both descriptors were obtained, since without the saved copy standard
    // error could not be put back; otherwise the probe simply runs with its noise.
    if (savedError >= 0 && nothing >= 0) ::dup2(nothing, STDERR_FILENO);
    VideoProbe probe;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        probe.error = SDL_GetError();
    } else {
        const char* driver = SDL_GetCurrentVideoDriver();
        probe.driver = driver ? driver : "";
        // Balances the successful start above; a failed start needs no quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (savedError >= 0 && nothing >= 0) ::dup2(savedError, STDERR_FILENO);
    if (nothing >= 0) ::close(nothing);
    if (savedError >= 0) ::close(savedError);
    return probe;
}

std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment,
                                          const std::function<VideoProbe()>& probe) {
    if (!environment.videoDriver.empty()) return std::nullopt;
    if (environment.display.empty() && environment.waylandDisplay.empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    const VideoProbe video = probe();
    if (video.driver.empty())
        return fmt::format("SDL cannot open a video device: {}",
                           video.error.empty() ? "no driver" : video.error);
    if (video.driver == "offscreen" || video.driver == "dummy")
        return fmt::format("SDL found no screen, only its {} driver", video.driver);
    return std::nullopt;
}

}  // namespace app
