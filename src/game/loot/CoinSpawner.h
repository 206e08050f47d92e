#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"

namespace game {

// Sends coins (`_coinTemplate`, whose root carries a Coin) from `_spawnPosition` to spots around it
// and raises OnCollect as each one reaches the coin counter.
class CoinSpawner final : public engine::Component {
public:
    engine::Event<> OnCollect;

    engine::ResourceRef<engine::Template> _coinTemplate;
    glm::vec3 _spawnPosition{0, 0, 0};
    // The main camera when empty at Init.
    engine::Ref<engine::Camera> _camera;
    // Coins created since Init.
    std::int32_t _createdCoins = 0;

    template <class V>
    static void Fields(V& v) {
        v("_coinTemplate", &CoinSpawner::_coinTemplate);
        v("_spawnPosition", &CoinSpawner::_spawnPosition);
        v("_camera", &CoinSpawner::_camera);
        v("_createdCoins", &CoinSpawner::_createdCoins);
    }

    void Init();
    // Creates `count` coins, the first at once, waiting `delay` seconds after each.
    void CreateWithDelay(float delay, std::int32_t count);
    // One coin at `_spawnPosition`, unrotated; logs an error and creates nothing when the template
    // is missing or its root has no Coin.
    void Create();
    // Where a coin from `position` lands: the flat direction to the camera turned by -90..90 degrees
    // about the vertical, 0.8..1.2 units long, at height -0.3. Without a camera the direction is +Z.
    glm::vec3 CalculateCoinPosition(const glm::vec3& position) const;

private:
    engine::Routine CreateAll(float delay, std::int32_t count);
    void RaiseCollect();
};

}  // namespace game
