#include "game/flow/FlowTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"
#include "game/flow/EnvironmentSettings.h"
#include "game/flow/G.h"
#include "game/flow/GameConfigs.h"
#include "game/flow/Island.h"
#include "game/flow/Level.h"
#include "game/flow/LightManager.h"
#include "game/flow/Loader.h"
#include "game/flow/LoaderView.h"
#include "game/flow/Session.h"
#include "game/flow/standins/LootStandins.h"
#include "game/flow/standins/RaftStandins.h"
#include "game/flow/standins/ServiceStandins.h"
#include "game/flow/standins/WindowStandins.h"
#include "game/progress/ItemTypes.h"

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
    ComponentTypes::Register<standins::Player>("Player");
    ComponentTypes::Register<standins::RaftBuilder>("RaftBuilder");
    ComponentTypes::Register<standins::RaftDestroyer>("RaftDestroyer");
    ComponentTypes::Register<standins::Board>("Board");
    ComponentTypes::Register<standins::AccumulativeLoot>("AccumulativeLoot");
    ComponentTypes::Register<standins::SharkMotion>("SharkMotion");
    ComponentTypes::Register<standins::Unit>("Unit");
    ComponentTypes::Register<standins::CoinCamera>("CoinCamera");

    engine::RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
    engine::RegisterSettingsAsset<GameConfigs>("GameConfigs");
    RegisterItemTypes();
}

}  // namespace game
