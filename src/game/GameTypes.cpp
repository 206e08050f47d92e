/*
 * Fills the type registry that templates are read against, by calling the registration function of
 * each layer in turn. Engine layers go first, then the services, then the game's own types, which
 * lean on the layers below.
 */
#include "game/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/environment/EnvironmentTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/FlowTypes.h"
#include "services/ServiceTypes.h"

namespace game {

void RegisterGameTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterEnvironmentTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    engine::RegisterRenderTypes();
    services::RegisterServiceTypes();
    // Brings in the item, player, shark and loot types as well, so they need no call here.
    RegisterFlowTypes();
}

}  // namespace game
