/*
 * Ties the three camera components to the names templates use for them; a template naming one
 * depends on its exact string.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/ComponentTypes.h"

namespace engine {

void RegisterCameraTypes() {
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<VirtualCamera>("VirtualCamera");
    ComponentTypes::Register<CameraBrain>("CameraBrain");
}

}  // namespace engine
