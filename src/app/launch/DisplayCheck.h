#pragma once

#include <functional>
#include <optional>
#include <string>

namespace app {

// What the process's environment says about a display: DISPLAY, WAYLAND_DISPLAY and
// SDL_VIDEODRIVER, each "" when unset.
struct DisplayEnvironment {
    std::string display, waylandDisplay, videoDriver;

    static DisplayEnvironment FromProcess();
};

// What SDL's video subsystem answered when it was started: the driver it chose, or why it could
// not start (driver then empty).
struct VideoProbe {
    std::string driver;
    std::string error;
};

// Starts and stops SDL's video subsystem once, to learn which driver it picks.
VideoProbe ProbeVideo();

// Why the game's window could not be seen on this machine, as the end of the sentence "No display
// found (...)", or nothing when it can. An explicit SDL_VIDEODRIVER is the user's choice and is
// always honoured (its failures are the window's own errors). Otherwise a machine with neither
// DISPLAY nor WAYLAND_DISPLAY has no display, and `probe` is not called; with one of them, `probe`
// decides: SDL failing to start, or falling back to a driver that shows nothing (offscreen, dummy),
// means no display.
std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment,
                                          const std::function<VideoProbe()>& probe);

}  // namespace app
