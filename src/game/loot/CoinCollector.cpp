/*
 * Turns one payment into session coins, a particle burst and a handful of popping coins. Both
 * GetCoins overloads go through Pay first and spawn coins only if it succeeds, so a refused
 * payment shows nothing.
 */
#include "game/loot/CoinCollector.h"

#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "game/flow/GameResources.h"
#include "game/flow/Session.h"
#include "game/loot/LootCoin.h"
#include "game/player/SessionLinks.h"
#include "support/log/PlatformLog.h"

namespace game {

bool CoinCollector::Pay() {
    // Without a current session the payment counts as made: the effect and coins appear, but
    // nothing is credited.
    if (Session* session = CurrentSession(); session && !session->EarnCoins(coinCount)) return false;
    if (engine::ParticleSystem* effect = coinEffect.Get()) effect->Emit(effect->burst);
    return true;
}

void CoinCollector::GetCoins() {
    if (Pay()) SpawnLoot(GetTransform().Position());
}

void CoinCollector::GetCoins(const glm::vec3& position) {
    // Moved before Pay, which bursts the effect wherever it stands at that moment; a refused
    // payment still leaves it moved.
    if (engine::ParticleSystem* effect = coinEffect.Get()) effect->GetTransform().SetPosition(position);
    if (Pay()) SpawnLoot(position);
}

void CoinCollector::SpawnLoot(const glm::vec3& position) {
    const auto coin = GameResources::Get().Load<engine::Template>(COIN_PATH);
    if (!coin) {
        support::PlatformLog::Error(std::string("CoinCollector: the template \"") + std::string(COIN_PATH) +
                                    "\" is missing");
        return;
    }
    for (std::int32_t i = 0; i < COINS_PER_PAYMENT; ++i) {
        engine::SceneObject& object = engine::Instantiate(coin, position, glm::quat(1, 0, 0, 0));
        if (LootCoin* loot = object.GetComponent<LootCoin>()) loot->Move();
    }
}

}  // namespace game
