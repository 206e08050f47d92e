#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/environment/WaterSurface.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/BoundedList.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/EnemySpawnTime.h"
#include "game/flow/EnvironmentSettings.h"
#include "game/flow/LevelRanges.h"

namespace game {

class CoinCamera;
class Player;

// One timed run at sea, the root component of a level template ("Levels/Level{id}"). Init creates
// the player and scatters the first boards; from Play on, each frame makes a board and a cup spawn
// attempt once their intervals have passed (8 in 10 spawn), releases the sharks whose moments have
// come, and counts level time; when `duration` is reached it raises OnFinish once and sends in the
// island, whose arrival raises OnComplete. Everything it spawns is its child, except the coin camera
// (no parent: the play window places it), which it destroys when it goes itself. Times are seconds of
// scaled game time; directions: forward +Z, back −Z, left −X.
class Level final : public engine::Component {
public:
    static constexpr const char* PLAYER_PATH = "Player";
    static constexpr const char* BOARD_PATH = "Loot/Board";
    static constexpr const char* LOOT_PATH = "Loot/Cup";
    static constexpr const char* SHARK_PATH = "Shark";
    static constexpr const char* ISLAND_PATH = "Island";
    static constexpr const char* COIN_CAMERA_PATH = "coinCamera";
    // A spawn attempt draws 0..SPAWN_DRAWS-1 and spawns below SPAWN_SUCCEEDS_BELOW.
    static constexpr std::int32_t SPAWN_DRAWS = 10;
    static constexpr std::int32_t SPAWN_SUCCEEDS_BELOW = 8;

    // Centre of the spawn line.
    engine::Ref<engine::Transform> spawn;
    // Half-width of the spawn line along X.
    engine::Bounded<float, LevelDistance> spawnWidth = 5;
    // Periods of board and cup spawn attempts.
    engine::Bounded<float, SpawnPeriod> spawnInterval = 1;
    engine::Bounded<float, SpawnPeriod> lootSpawnInterval = 3;
    // Drift speed of boards and cups, world units per second.
    engine::Bounded<float, LevelSpeed> spawnBoardSpeed = 1;
    bool boardsOnStart = true;
    engine::Bounded<std::int32_t, StartBoards> startBoardsCount = 4;
    engine::Bounded<float, ArrivalSpeed> islandSpeed = 3;
    // Radius handed to each new shark's motion.
    engine::Bounded<float, LevelDistance> spawnSharkRadius = 6;
    // Level time, in seconds of unpaused play.
    engine::Bounded<float, LevelSeconds> duration = 60;
    engine::BoundedList<EnemySpawnTime, MAX_ENEMY_SPAWNS> enemySpawnTimes;
    engine::ResourceRef<EnvironmentSettings> environmentSettings;
    // Water surfaces that take the environment's water material.
    std::vector<engine::Ref<engine::MeshRenderer>> waterRenderers;

    template <class V>
    static void Fields(V& v) {
        v("spawn", &Level::spawn);
        v("spawnWidth", &Level::spawnWidth);
        v("spawnInterval", &Level::spawnInterval);
        v("lootSpawnInterval", &Level::lootSpawnInterval);
        v("spawnBoardSpeed", &Level::spawnBoardSpeed);
        v("boardsOnStart", &Level::boardsOnStart);
        v("startBoardsCount", &Level::startBoardsCount);
        v("islandSpeed", &Level::islandSpeed);
        v("spawnSharkRadius", &Level::spawnSharkRadius);
        v("duration", &Level::duration);
        v("enemySpawnTimes", &Level::enemySpawnTimes);
        v("environmentSettings", &Level::environmentSettings);
        v("waterRenderers", &Level::waterRenderers);
    }

    engine::Event<> OnFinish;
    // Raised with each shark as it is released, once it has started.
    engine::Event<engine::SceneObject&> OnEnemySpawn;
    engine::Event<> OnComplete;

    // Awaited by the session's load: loads the templates, creates the player at the origin, applies
    // the environment, prepares the run and scatters the first boards (and, on level 1, one more at
    // (0, 0, 4)).
    engine::Routine Init();
    // Starts spawning and level time; gives every board and cup its speed; makes the coin camera.
    void Play();
    // Stops spawning and level time; every board and cup still there stands still.
    void Stop();
    // While paused, spawn attempts still use up their intervals but spawn nothing, level time stands
    // still and boards and cups stand still; unpausing gives them their speed again.
    void PauseTimer(bool state);
    bool IsTimerPause() const { return _pauseTimer; }
    // Level time elapsed / duration.
    float GetCurrentProgress() const;
    float WaterSpeed() const { return spawnBoardSpeed; }

    game::Player* Player() const { return _player.Get(); }
    engine::WaterSurface* Water() const { return _water.Get(); }
    game::CoinCamera* CoinCamera() const { return _coinCamera.Get(); }

    // What the run has done so far, for the play window and for tests.
    float CurrentDuration() const { return _currentDuration; }
    bool IsPlaying() const { return _play; }
    bool IsFinished() const { return _isFinish; }
    std::int32_t BoardAttempts() const { return _boardAttempts; }
    std::int32_t LootAttempts() const { return _lootAttempts; }
    const std::vector<engine::Ref<engine::SceneObject>>& Boards() const { return _boards; }
    const std::vector<engine::Ref<engine::SceneObject>>& Loots() const { return _loots; }
    const std::vector<engine::Ref<engine::SceneObject>>& Enemies() const { return _enemies; }
    // Level time at which each released shark came, in release order.
    const std::vector<float>& EnemyReleaseTimes() const { return _releaseTimes; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadAssets();
    void Progress();
    void Finish();
    void SpawnBoard();
    void SpawnLoot();
    void TrySpawnEnemy();
    void SpawnEnemy();
    void SpawnIsland();
    void OnIslandArrive();
    glm::vec3 SpawnPoint(float back) const;
    template <class LootType>
    void SpawnDrifting(const std::shared_ptr<const engine::Template>& source, double& lastAttempt,
                       std::vector<engine::Ref<engine::SceneObject>>& spawned, std::int32_t& attempts);
    void SetDriftSpeed(bool boards, bool loots, float speed);

    std::shared_ptr<const engine::Template> _playerTemplate, _boardTemplate, _lootTemplate, _sharkTemplate,
        _islandTemplate, _coinCameraTemplate;
    engine::Ref<game::Player> _player;
    engine::Ref<engine::WaterSurface> _water;
    engine::Ref<game::CoinCamera> _coinCamera;
    engine::Ref<engine::SceneObject> _coinCameraObject;
    double _lastBoardSpawnTime = 0, _lastLootSpawnTime = 0;
    float _currentDuration = 0;
    bool _play = false, _pauseTimer = false, _isFinish = false;
    std::vector<engine::Ref<engine::SceneObject>> _boards, _loots, _enemies;
    std::vector<bool> _passedTimes;  // per entry of enemySpawnTimes: its shark has come
    std::vector<float> _releaseTimes;
    std::int32_t _boardAttempts = 0, _lootAttempts = 0;
};

}  // namespace game
