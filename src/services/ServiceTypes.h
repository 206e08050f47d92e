#pragma once

namespace services {

// Registers the camera and audio managers and the camera fitter with the template layer
// ("CameraManager", "CameraConstantWidth", "AudioManager"), and the engine layers they build on
// (cameras, audio). Calling it again changes nothing.
void RegisterServiceTypes();

}  // namespace services
