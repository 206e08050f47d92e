/*
 * Translates SDL's window, key and app lifecycle events into request flags for the frame loop and
 * into the application's paused state. PumpWindowEvents drains the queue through
 * HandleWindowEvent, which can also be given single events.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/render/Application.h"

namespace engine {

// Flags are set here but not cleared, so a request lasts until the caller resets it, and repeated
// events merge into one.
void HandleWindowEvent(const SDL_Event& event, WindowRequests& requests) {
    switch (event.type) {
        case SDL_QUIT:
            requests.quit = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                requests.back = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    requests.resized = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // No count of pauses is kept here: after both a minimise and a focus loss, one
                    // resuming event passes false.
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void PumpWindowEvents(WindowRequests& requests) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleWindowEvent(event, requests);
}

}  // namespace engine
