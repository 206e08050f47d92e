/*
 * Creates coins singly or as a timed series and follows each until its flight ends. Init resets
 * the count and fills in the camera, though the landing calculation looks up the main camera
 * itself when none is set. A coin's OnEndOfMovement leads to RaiseCollect, which passes it on as
 * OnCollect, so listeners hear once per finished coin.
 */
#include "game/loot/CoinSpawner.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/loot/Coin.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {

void CoinSpawner::Init() {
    _createdCoins = 0;
    if (!_camera) _camera = engine::Camera::Main();
}

void CoinSpawner::CreateWithDelay(float delay, std::int32_t count) {
    StartRoutine(CreateAll(delay, count));
}

engine::Routine CoinSpawner::CreateAll(float delay, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        // A failed Create does not end the series: with a missing template the error is logged
        // `count` times.
        Create();
        co_await engine::WaitSeconds(delay);
    }
}

void CoinSpawner::Create() {
    if (!_coinTemplate) {
        support::PlatformLog::Error("CoinSpawner: _coinTemplate \"" + _coinTemplate.Path() + "\" is missing");
        return;
    }
    engine::SceneObject& object =
        engine::Instantiate(_coinTemplate.Shared(), _spawnPosition, glm::quat(1, 0, 0, 0));
    Coin* coin = object.GetComponent<Coin>();
    if (!coin) {
        support::PlatformLog::Error("CoinSpawner: _coinTemplate \"" + _coinTemplate.Path() +
                                    "\" has no Coin");
        GetWorld().Destroy(object);
        return;
    }
    // Subscribed before Init starts the flight, so the end of the movement cannot be missed.
    coin->OnEndOfMovement.Add(this, &CoinSpawner::RaiseCollect);
    ++_createdCoins;
    coin->Init(CalculateCoinPosition(_spawnPosition));
}

void CoinSpawner::RaiseCollect() {
    OnCollect.Raise();
}

glm::vec3 CoinSpawner::CalculateCoinPosition(const glm::vec3& position) const {
    const engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    glm::vec3 toCamera = camera ? camera->GetTransform().Position() - position : glm::vec3(0, 0, 1);
    const float turn = glm::radians(support::Random::Range(-90.0f, 90.0f));
    toCamera = glm::angleAxis(turn, glm::vec3(0, 1, 0)) * toCamera;
    toCamera.y = 0;
    // With the camera straight above or below, nothing is left once y is dropped, and normalizing
    // a zero vector would give NaN, hence the +Z fallback.
    const glm::vec3 flat = glm::length(toCamera) > 1e-6f ? glm::normalize(toCamera) : glm::vec3(0, 0, 1);
    glm::vec3 result = flat * support::Random::Range(0.8f, 1.2f);
    result.y = -0.3f;
    return result;
}

}  // namespace game
