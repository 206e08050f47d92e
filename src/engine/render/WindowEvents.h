#pragma once

#include <SDL_events.h>

namespace engine {

// What the window's events asked of the frame loop since it last looked.
struct WindowRequests {
    bool quit = false;
    // Escape, or a phone's back button: the game decides what it means.
    bool back = false;
    bool resized = false;
};

// Applies one platform event: closing the window asks to quit; Escape or the back button asks to go
// back; a size change asks for a new screen size; minimising, hiding, losing focus or going to the
// background pauses the application (Application::SetPaused) and restoring, showing, regaining
// focus or coming back resumes it. Other events are left to the input layer.
void HandleWindowEvent(const SDL_Event& event, WindowRequests& requests);
// Takes every pending event off SDL's queue through HandleWindowEvent.
void PumpWindowEvents(WindowRequests& requests);

}  // namespace engine
