/*
 * Binds the names used in templates and settings assets to the game flow's C++ types, then hands
 * over to the item, player, shark and loot registrations. Engine components are not registered
 * here; RegisterGameTypes does that before it calls this.
 */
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
#include "game/loot/LootTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/progress/ItemTypes.h"
#include "game/sharks/SharkTypes.h"

namespace game {

void RegisterFlowTypes() {
    using engine::ComponentTypes;
    // The strings are what template data refers to, so renaming a class must leave its string
    // alone unless the templates change too.
    ComponentTypes::Register<G>("G");
    ComponentTypes::Register<Loader>("Loader");
    ComponentTypes::Register<LoaderView>("LoaderView");
    ComponentTypes::Register<Session>("Session");
    ComponentTypes::Register<Level>("Level");
    ComponentTypes::Register<LightManager>("LightManager");
    ComponentTypes::Register<Island>("Island");

    engine::RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
    engine::RegisterSettingsAsset<GameConfigs>("GameConfigs");
    RegisterItemTypes();
    RegisterPlayerTypes();
    RegisterSharkTypes();
    RegisterLootTypes();
}

}  // namespace game
