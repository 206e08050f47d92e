/*
 * Makes the flow components and settings assets known by name, then calls the registration
 * functions of the gameplay types, the engine layers, the services and the windows. Since it pulls
 * in these dependencies itself, a caller that runs only this function still gets them.
 */
#include "game/flow/FlowTypes.h"

#include "engine/environment/EnvironmentTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/EnvironmentSettings.h"
#include "game/flow/G.h"
#include "game/flow/GameConfigs.h"
#include "game/flow/Island.h"
#include "game/flow/Level.h"
#include "game/flow/LightManager.h"
#include "game/flow/Loader.h"
#include "game/flow/LoaderView.h"
#include "game/flow/Session.h"
#include "game/loot/LootTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/progress/ItemTypes.h"
#include "game/sharks/SharkTypes.h"
#include "services/ServiceTypes.h"
#include "ui/framework/WindowTypes.h"

namespace game {

void RegisterFlowTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<G>("G");
    ComponentTypes::Register<Loader>("Loader");
    ComponentTypes::Register<LoaderView>("LoaderView");
    ComponentTypes::Register<Session>("Session");
    ComponentTypes::Register<Level>("Level");
    ComponentTypes::Register<LightManager>("LightManager");
    ComponentTypes::Register<Island>("Island");


    // Settings assets take a separate path from components: they are plain structs that a template
    // refers to through a ResourceRef, as G does with GameConfigs, and are not attached to a scene
    // object.
    engine::RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
    engine::RegisterSettingsAsset<GameConfigs>("GameConfigs");
    RegisterItemTypes();
    RegisterPlayerTypes();
    RegisterSharkTypes();
    RegisterLootTypes();
    // The engine's components that the game's templates use.
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    engine::RegisterCameraTypes();
    engine::RegisterEnvironmentTypes();
    engine::RegisterRenderTypes();
    // RegisterGameTypes calls these last two just before it calls this function, so on that path
    // they run twice.
    services::RegisterServiceTypes();
    ui::RegisterWindowTypes();
}

}  // namespace game
