#include "game/flow/FlowTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/environment/EnvironmentTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/render/RenderTypes.h"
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
#include "game/flow/standins/ServiceStandins.h"
#include "game/flow/standins/WindowStandins.h"
#include "game/loot/LootTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/progress/ItemTypes.h"
#include "game/sharks/SharkTypes.h"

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

    ComponentTypes::Register<standins::WindowsController>("WindowsController");
    ComponentTypes::Register<standins::CameraManager>("CameraManager");
    ComponentTypes::Register<standins::AudioManager>("AudioManager");

    engine::RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
    engine::RegisterSettingsAsset<GameConfigs>("GameConfigs");
    RegisterItemTypes();
    RegisterPlayerTypes();
    RegisterSharkTypes();
    RegisterLootTypes();
    engine::RegisterUiTypes();
    engine::RegisterEnvironmentTypes();
    engine::RegisterRenderTypes();
    // The engine's components that the player, raft, loot and shark templates use.
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterInputTypes();
    engine::RegisterCameraTypes();
}

}  // namespace game
