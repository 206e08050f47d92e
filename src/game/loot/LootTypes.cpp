/*
 * Ties loot types to the string names they are looked up by. The components go through
 * ComponentTypes, while CoinVault, which is not a Component, takes the settings-asset route.
 * DriftingLoot is absent because it serves as the base of Board and AccumulativeLoot, which are
 * registered themselves.
 */
#include "game/loot/LootTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/SettingsAsset.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/Board.h"
#include "game/loot/Coin.h"
#include "game/loot/CoinCamera.h"
#include "game/loot/CoinCollector.h"
#include "game/loot/CoinSpawner.h"
#include "game/loot/CoinVault.h"
#include "game/loot/LootCoin.h"
#include "game/loot/WaveBlock.h"

namespace game {

void RegisterLootTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<Board>("Board");
    ComponentTypes::Register<AccumulativeLoot>("AccumulativeLoot");
    ComponentTypes::Register<CoinCamera>("CoinCamera");
    ComponentTypes::Register<CoinCollector>("CoinCollector");
    ComponentTypes::Register<Coin>("Coin");
    ComponentTypes::Register<CoinSpawner>("CoinSpawner");
    ComponentTypes::Register<LootCoin>("LootCoin");
    ComponentTypes::Register<WaveBlock>("WaveBlock");
    engine::RegisterSettingsAsset<CoinVault>("CoinVault");
}

}  // namespace game
