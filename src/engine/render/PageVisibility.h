#pragma once

namespace engine {

// Pauses the application (Application::SetPaused) the moment the platform hides it and resumes it
// when it shows again, also where no frame runs meanwhile: a browser stops a hidden page's
// animation frames, so its window events would wait for its return. Called once a window is open.
void FollowPageVisibility();

}  // namespace engine
