/*
 * Binds each service component type to the name templates know it by, after registering the
 * engine's camera and audio types; the strings have to match the names used in templates.
 */
#include "services/ServiceTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/reflect/ComponentTypes.h"
#include "services/AudioManager.h"
#include "services/CameraConstantWidth.h"
#include "services/CameraManager.h"

namespace services {

void RegisterServiceTypes() {
    engine::RegisterCameraTypes();
    engine::RegisterAudioTypes();
    engine::ComponentTypes::Register<CameraManager>("CameraManager");
    engine::ComponentTypes::Register<CameraConstantWidth>("CameraConstantWidth");
    engine::ComponentTypes::Register<AudioManager>("AudioManager");
}

}  // namespace services
