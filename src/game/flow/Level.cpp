/*
 * Runs a level from loading its templates to the docking of the island. Init has to finish before
 * Play; after that Update drives the spawning and Progress adds up level time until Finish, which
 * hands over to Island, whose callback leads back to OnIslandArrive. Two clocks are in use: board
 * and cup attempts are timed on game time, which runs on while the timer is paused, whereas sharks
 * and the finish follow _currentDuration, which stands still then. Spawned objects are held as
 * Refs and tested before use.
 */
#include "game/flow/Level.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/G.h"
#include "game/flow/GameResources.h"
#include "game/flow/Island.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/Board.h"
#include "game/loot/CoinCamera.h"
#include "game/player/Player.h"
#include "game/progress/Save.h"
#include "game/sharks/SharkMotion.h"
#include "game/sharks/Unit.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {
namespace {

constexpr glm::vec3 FORWARD{0, 0, 1};
constexpr glm::vec3 BACK{0, 0, -1};
constexpr glm::vec3 LEFT{-1, 0, 0};
// glm's quaternion constructor takes w first, so this is no rotation.
const glm::quat IDENTITY{1, 0, 0, 0};
// Boards scattered before play lie up to this many whole units behind the spawn line.
constexpr std::int32_t START_BOARDS_DEPTH = 15;

// Answers null after logging when the resource is missing. Users of the member test it first, so a
// missing template costs the level only that kind of object.
std::shared_ptr<const engine::Template> LoadTemplate(const char* path, const char* field) {
    auto loaded = GameResources::Get().Load<engine::Template>(path);
    if (!loaded)
        support::PlatformLog::Error(std::string("Level: ") + field + " is missing (\"" + path + "\")");
    return loaded;
}

void SetSpeed(const engine::Ref<engine::SceneObject>& object, float speed) {
    // _boards and _loots are not pruned during play, so an entry may refer to an object that is
    // gone or about to go.
    if (!object || object->IsPendingDestroy()) return;
    if (auto* loot = object->GetComponent<DriftingLoot>()) loot->SetSpeed(speed);
}

bool LevelNumberIsOne() {
    G* g = G::Instance();
    return g && g->HasSave() && g->Save().LevelNumber() == 1;
}

}  // namespace

engine::Routine Level::LoadAssets() {
    _playerTemplate = LoadTemplate(PLAYER_PATH, "_playerTemplate");
    _boardTemplate = LoadTemplate(BOARD_PATH, "_boardTemplate");
    _lootTemplate = LoadTemplate(LOOT_PATH, "_lootTemplate");
    _sharkTemplate = LoadTemplate(SHARK_PATH, "_sharkTemplate");
    _islandTemplate = LoadTemplate(ISLAND_PATH, "_islandTemplate");
    _coinCameraTemplate = LoadTemplate(COIN_CAMERA_PATH, "_coinCameraTemplate");
    co_await engine::NextFrame();
}

engine::Routine Level::Init() {
    co_await LoadAssets();

    if (_playerTemplate) {
        engine::SceneObject& player =
            engine::Instantiate(_playerTemplate, glm::vec3(0, 0, 0), IDENTITY, &GetTransform());
        _player = engine::Ref<game::Player>(player.GetComponent<game::Player>());
    }
    if (environmentSettings) {
        environmentSettings->Apply();
        for (const engine::Ref<engine::MeshRenderer>& renderer : waterRenderers)
            if (renderer) renderer->material = environmentSettings->waterMaterial;
    }
    co_await engine::NextFrame();

    const double now = GetWorld().GetTime().GameTime();
    // Dating the last attempts one interval back makes both due as soon as play starts. With now
    // 10 and interval 3 the stamp is 7, and any frame later than 10 passes the test in Update.
    _lastBoardSpawnTime = now - spawnInterval;
    _lastLootSpawnTime = now - lootSpawnInterval;
    _play = false;
    _boards.clear();
    _enemies.clear();
    _loots.clear();
    _passedTimes.clear();
    _water =
        engine::Ref<engine::WaterSurface>(GetSceneObject().GetComponentInChildren<engine::WaterSurface>());

    if (boardsOnStart && _boardTemplate)
        for (std::int32_t i = 0; i < startBoardsCount; ++i) {
            const auto back = static_cast<float>(support::Random::Range(0, START_BOARDS_DEPTH));
            _boards.emplace_back(
                &engine::Instantiate(_boardTemplate, SpawnPoint(back), IDENTITY, &GetTransform()));
        }
    // This board does not depend on boardsOnStart or startBoardsCount.
    if (LevelNumberIsOne() && _boardTemplate)
        _boards.emplace_back(&engine::Instantiate(_boardTemplate, FORWARD * 4.0f, IDENTITY, &GetTransform()));
    co_await engine::NextFrame();
}

// Picks a random X on the spawn line and shifts the point back along Z. With the centre at the
// origin, spawnWidth 5 and back 3, x lies between −5 and 5 and z is −3. Without a spawn transform
// the level's own position is the centre.
glm::vec3 Level::SpawnPoint(float back) const {
    const glm::vec3 centre = spawn ? spawn->Position() : GetTransform().Position();
    return centre + LEFT * support::Random::Range(-spawnWidth, spawnWidth) + BACK * back;
}

void Level::Play() {
    _play = true;
    if (_coinCameraTemplate) {
        engine::SceneObject& coinCamera = engine::Instantiate(_coinCameraTemplate);
        _coinCameraObject = engine::Ref<engine::SceneObject>(&coinCamera);
        _coinCamera = engine::Ref<game::CoinCamera>(coinCamera.GetComponent<game::CoinCamera>());
    }
    // Init gives the scattered boards no speed, so this call sets them moving.
    SetDriftSpeed(true, true, spawnBoardSpeed);
}

void Level::OnDestroy() {
    if (engine::SceneObject* coinCamera = _coinCameraObject.Get()) GetWorld().Destroy(*coinCamera);
}

void Level::Stop() {
    _play = false;
    SetDriftSpeed(true, true, 0);
}

void Level::PauseTimer(bool state) {
    _pauseTimer = state;
    SetDriftSpeed(true, true, state ? 0 : spawnBoardSpeed.Get());
}

void Level::SetDriftSpeed(bool boards, bool loots, float speed) {
    if (boards)
        for (const auto& board : _boards) SetSpeed(board, speed);
    if (loots)
        for (const auto& loot : _loots) SetSpeed(loot, speed);
}

float Level::GetCurrentProgress() const {
    // The result can pass 1 slightly, because the last step is not clamped: 59.99 s plus a 0.02 s
    // frame gives 60.01 / 60. A reader that needs 0..1 must clamp it.
    return duration > 0 ? _currentDuration / duration : 1;
}

void Level::Update() {
    // Finish leaves _play and the drift speeds alone, so after it spawning ends here while boards
    // and cups can drift on.
    if (!_play || _isFinish) return;
    const double now = GetWorld().GetTime().GameTime();
    if (now > _lastBoardSpawnTime + spawnInterval) SpawnBoard();
    if (now > _lastLootSpawnTime + lootSpawnInterval) SpawnLoot();
    // Sharks are checked before Progress can finish the level, so one due exactly at `duration`
    // still comes, while one due well after it does not.
    TrySpawnEnemy();
    Progress();
}

template <class LootType>
void Level::SpawnDrifting(const std::shared_ptr<const engine::Template>& source, double& lastAttempt,
                          std::vector<engine::Ref<engine::SceneObject>>& spawned, std::int32_t& attempts) {
    // The stamp is the current time, not the old stamp plus the interval, so a long frame yields
    // one attempt and no backlog. It is set before the pause test, which keeps a pause from ending
    // in a burst.
    lastAttempt = GetWorld().GetTime().GameTime();
    if (_pauseTimer) return;
    // Counts attempts made outside a pause, including those that lose the draw or have no
    // template.
    ++attempts;
    if (support::Random::Range(0, SPAWN_DRAWS) >= SPAWN_SUCCEEDS_BELOW) return;
    if (!source) return;
    engine::SceneObject& object = engine::Instantiate(source, SpawnPoint(0), IDENTITY, &GetTransform());
    if (auto* loot = object.GetComponent<LootType>()) {
        loot->SetSpeed(spawnBoardSpeed);
        loot->SetWaterTransform(GetTransform());
    }
    spawned.emplace_back(&object);
}

void Level::SpawnBoard() {
    SpawnDrifting<Board>(_boardTemplate, _lastBoardSpawnTime, _boards, _boardAttempts);
}

void Level::SpawnLoot() {
    SpawnDrifting<AccumulativeLoot>(_lootTemplate, _lastLootSpawnTime, _loots, _lootAttempts);
}

void Level::TrySpawnEnemy() {
    // Init empties the marks and this fills them with false on the first frame of play; later
    // calls keep the size and so the marks.
    _passedTimes.resize(enemySpawnTimes.size(), false);
    for (std::size_t i = 0; i < enemySpawnTimes.size(); ++i) {
        // Entries need no order, and all that are due come in the same frame: with times 20, 5 and
        // 5, the last two are released together once level time reaches 5.
        if (_passedTimes[i] || _currentDuration < enemySpawnTimes[i].Time) continue;
        SpawnEnemy();
        _passedTimes[i] = true;
    }
}

void Level::SpawnEnemy() {
    // Recorded before the template test, so the list can hold more moments than sharks were made.
    _releaseTimes.push_back(_currentDuration);
    if (!_sharkTemplate) return;
    engine::SceneObject& shark = engine::Instantiate(_sharkTemplate, &GetTransform());
    if (auto* motion = shark.GetComponent<SharkMotion>())
        motion->Init(GetTransform().Position(), spawnSharkRadius);
    const engine::Ref<engine::SceneObject> ref(&shark);
    _enemies.push_back(ref);
    if (auto* unit = shark.GetComponent<Unit>()) {
        // The handler captures Refs instead of `this`, so a shark that dies after the level is
        // gone changes nothing.
        const engine::Ref<Level> self(this);
        unit->OnDie.Add([self, ref] {
            if (!self) return;
            auto& enemies = self->_enemies;
            enemies.erase(std::remove(enemies.begin(), enemies.end(), ref), enemies.end());
        });
    }
    // Raised last, so handlers already find the shark in Enemies() with its motion set up.
    OnEnemySpawn.Raise(shark);
}

void Level::Progress() {
    if (_pauseTimer) return;
    // The test comes before the addition, so Finish runs on the next unpaused update after the one
    // that reaches `duration`.
    if (_currentDuration < duration)
        _currentDuration += GetWorld().GetTime().DeltaTime();
    else
        Finish();
}

void Level::Finish() {
    if (_isFinish) return;
    // Set before the event, so a handler that leads back here cannot finish the level twice.
    _isFinish = true;
    OnFinish.Raise();
    SpawnIsland();
}

void Level::SpawnIsland() {
    if (!_islandTemplate) return;
    const glm::vec3 centre = spawn ? spawn->Position() : GetTransform().Position();
    // The island starts 5 units ahead of the spawn line, on +Z, and sails back across it towards
    // the raft.
    engine::SceneObject& object =
        engine::Instantiate(_islandTemplate, centre + FORWARD * 5.0f, IDENTITY, &GetTransform());
    if (Island* island = object.GetComponent<Island>()) {
        const engine::Ref<Level> self(this);
        island->Init(islandSpeed, [self] {
            if (self) self->OnIslandArrive();
        });
    }
}

void Level::OnIslandArrive() {
    // Only the boards stop; cups keep the speed they have. This happens before OnComplete, so its
    // handlers find the boards already still.
    SetDriftSpeed(true, false, 0);
    OnComplete.Raise();
}

}  // namespace game
