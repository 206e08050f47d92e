#pragma once

namespace engine {

// Registers the camera components with the template layer: Camera as "Camera", VirtualCamera as
// "VirtualCamera", CameraBrain as "CameraBrain". Takes effect at once; calling it again changes
// nothing. Call before the first template load.
void RegisterCameraTypes();

}  // namespace engine
