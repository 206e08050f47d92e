/*
 * Plays a short level headless and checks what it spawns, when it finishes and how it reacts to
 * pausing and stopping. The fixture builds a game run with a one-minute level and its environment
 * in memory, then drives the level's Init routine to its end; each test calls Play itself and
 * advances the world by fixed steps. Finish and completion are separate events: the first comes
 * when the level time runs out, the second when the island has arrived. The last test covers the
 * light manager's single instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/environment/RenderSettings.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"
#include "game/flow/Island.h"
#include "game/flow/LightManager.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/Board.h"
#include "game/player/Player.h"
#include "game/sharks/SharkMotion.h"
#include "game/sharks/Unit.h"

namespace game {
namespace {

using testing::GameRun;

// The length of one step, used as the unit for tolerances. Timed events fall on whole steps, so
// the checks allow a step and a half rather than an exact time.
constexpr float FRAME = engine::FixedStepDriver::STEP_SECONDS;

// A minute of level time; a shark at 0, two at 12 (two entries, one moment), one at 30, one at the
// finish, one after it.
const char* MINUTE_LEVEL = R"({"name": "Minute", "components": [{"type": "Level",
    "spawn": {"ref": "SpawnLine"}, "spawnWidth": 4, "spawnInterval": 1, "lootSpawnInterval": 3,
    "spawnBoardSpeed": 2, "boardsOnStart": true, "startBoardsCount": 5, "islandSpeed": 6, "duration": 60,
    "enemySpawnTimes": [{"Time": 0}, {"Time": 12}, {"Time": 12}, {"Time": 30}, {"Time": 60}, {"Time": 61}],
    "environmentSettings": {"resource": "Environments/Dusk"}, "waterRenderers": [{"ref": "Water"}]}],
  "children": [{"name": "SpawnLine", "position": [0, 0, 24]},
               {"name": "Water", "components": [{"type": "MeshRenderer"}, {"type": "WaterSurface"}]}]})";
// Leaves out the skybox on purpose; the Init test expects the error this causes.
const char* DUSK = R"({"type": "EnvironmentSettings", "name": "Dusk", "ambientColor": "#336699",
    "waterMaterial": {"color": "#1F9CC0", "surface": "Water"}, "lightRotation": [10, 20, 0], "lightIntensity": 0.5})";

class LevelRun : public ::testing::Test {
protected:
    // The light manager is created before Init, which applies the environment's light settings to
    // it. The event handlers are also attached first, so no finish or completion is missed. Init
    // is a routine and needs frames to run; it gets at most ten.
    LevelRun()
        : run({.files = {{"Levels/Minute.json", MINUTE_LEVEL}, {"Environments/Dusk.json", DUSK}},
               .seed = 5}) {
        engine::Instantiate(run.resources->Load<engine::Template>("LightManager"));
        level = engine::Ref<Level>(engine::Instantiate(run.resources->Load<engine::Template>("Levels/Minute"))
                                       .GetComponent<Level>());
        level->OnFinish.Add([this] { finishedAt.push_back(level->CurrentDuration()); });
        level->OnComplete.Add([this] { ++completed; });
        const engine::RoutineHandle init = level->StartRoutine(level->Init());
        EXPECT_TRUE(run.RunUntil([&] { return !init.IsRunning(); }, 10));
    }

    // Declared first, so the world exists before the level reference is filled and goes away after
    // it.
    GameRun run;
    engine::Ref<Level> level;
    std::vector<float> finishedAt;
    int completed = 0;
};

TEST_F(LevelRun, InitCreatesThePlayerScattersStillBoardsAndAppliesTheEnvironment) {
    ASSERT_TRUE(level->Player());
    EXPECT_EQ(level->Player()->GetTransform().Position(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(level->Player()->GetTransform().IsChildOf(level->GetTransform()));
    ASSERT_TRUE(level->Water());
    ASSERT_EQ(level->Boards().size(), 5u);
    for (const auto& board : level->Boards()) {
        const glm::vec3 at = board->GetTransform().Position();
        // The limits come from the template: spawnWidth 4 allows x from -4 to 4, and the spawn
        // line stands at z 24.
        EXPECT_LE(std::abs(at.x), 4.0f);
        EXPECT_LE(at.z, 24.0f);
        EXPECT_GE(at.z, 10.0f);
        EXPECT_EQ(board->GetComponent<Board>()->Speed(), 0) << "still until play";
    }
    // A missing skybox is reported but does not stop the rest: the ambient colour, light and water
    // below are still applied.
    EXPECT_TRUE(run.log.Contains(support::LogLevel::Error, "Environment settings Dusk not set skybox"));
    EXPECT_EQ(engine::RenderSettings::Current().ambientColor, *engine::Color::FromHex("#336699"));
    EXPECT_EQ(LightManager::Instance()->GetLight()->intensity.Get(), 0.5f);
    EXPECT_NEAR(LightManager::Instance()->GetTransform().EulerAngles().x, 10, 1e-3);
    const engine::Material& water = level->Water()->GetComponent<engine::MeshRenderer>()->material;
    EXPECT_EQ(water.color, *engine::Color::FromHex("#1F9CC0"));
    EXPECT_EQ(water.surface, engine::Surface::Water);
}

TEST_F(LevelRun, AMinuteOfPlaySpawnsOnEveryIntervalReleasesSharksAtTheirMomentsAndFinishesOnce) {
    level->Play();
    ASSERT_TRUE(level->CoinCamera());
    for (const auto& board : level->Boards()) EXPECT_EQ(board->GetComponent<Board>()->Speed(), 2);
    // Remembered so the starting boards can be subtracted later; only the boards added during play
    // count as successful attempts.
    const std::size_t scattered = level->Boards().size();
    // Enough for the shark due at time 0 to appear.
    run.Frames(2);
    ASSERT_EQ(level->Enemies().size(), 1u);
    EXPECT_EQ(level->Enemies().front()->GetComponent<SharkMotion>()->SpawnRadius(), 6);
    // Two seconds' worth of frames more than the level needs, so a level that never finishes fails
    // here instead of running on.
    ASSERT_TRUE(run.RunUntil([&] { return level->IsFinished(); }, 60 * 62));
    const std::int32_t boardAttempts = level->BoardAttempts(), lootAttempts = level->LootAttempts();

    // One attempt per interval, the first on the first playing frame, over 60 s (the strict
    // comparison may make an interval one frame longer than its seconds).
    EXPECT_GE(boardAttempts, 59);
    EXPECT_LE(boardAttempts, 61);
    EXPECT_GE(lootAttempts, 20);
    EXPECT_LE(lootAttempts, 21);
    const auto boards = static_cast<std::int32_t>(level->Boards().size() - scattered);
    const auto cups = static_cast<std::int32_t>(level->Loots().size());
    const double rate = static_cast<double>(boards + cups) / (boardAttempts + lootAttempts);
    // Attempts succeed most of the time but not always. With 60 board and 20 loot attempts, the
    // bounds allow 57 to 71 spawned objects. The fixture's seed is fixed at 5.
    EXPECT_GT(rate, 0.7);
    EXPECT_LT(rate, 0.9);
    EXPECT_LT(boards, boardAttempts) << "some attempts fail";
    for (const auto& cup : level->Loots()) {
        EXPECT_EQ(cup->GetComponent<AccumulativeLoot>()->WaterTransform(), &level->GetTransform());
        EXPECT_LE(cup->GetTransform().Position().z, 24.0f);
    }

    // Two entries share the moment 12 and must give two releases. The one at 60 still counts
    // although the level finishes then; the one at 61 does not.
    const std::vector<float> moments = {0, 12, 12, 30, 60};
    ASSERT_EQ(level->EnemyReleaseTimes().size(), moments.size()) << "the one past the finish never comes";
    for (std::size_t i = 0; i < moments.size(); ++i) {
        EXPECT_GE(level->EnemyReleaseTimes()[i], moments[i]);
        EXPECT_LT(level->EnemyReleaseTimes()[i], moments[i] + 1.5f * FRAME);
    }
    EXPECT_EQ(level->Enemies().size(), 5u) << "none died";

    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_GE(finishedAt[0], 60);
    EXPECT_LT(finishedAt[0], 60 + 1.5f * FRAME);
    // The duration has reached at least 60 by now, so progress may come out slightly above 1; it
    // is not cut off there.
    EXPECT_EQ(level->GetCurrentProgress(), level->CurrentDuration() / 60);

    // The island comes in from five units past the spawn line and docks at the raft's near edge.
    Island* island = level->GetSceneObject().GetComponentInChildren<Island>();
    ASSERT_NE(island, nullptr);
    // It starts at 24 + 5 = 29 and has already moved one step at speed 6, which is 6 * FRAME; the
    // seventh part of the tolerance is slack.
    EXPECT_NEAR(island->GetTransform().Position().z, 29, 7 * FRAME) << "its first step moves at once";
    EXPECT_EQ(island->Radius(), 3);
    EXPECT_EQ(completed, 0);
    // The way from 29 to 3 is 26 units, a little over four seconds at speed 6, so ten seconds of
    // frames leave ample room.
    ASSERT_TRUE(run.RunUntil([&] { return completed == 1; }, 60 * 10));
    EXPECT_NEAR(island->GetTransform().Position().z, 3, 6 * FRAME) << "radius 3 from the origin it aims at";
    // Gives a repeated event or a late spawn attempt time to show up.
    run.Frames(30);
    EXPECT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(level->BoardAttempts(), boardAttempts) << "no attempt after the finish";
    EXPECT_EQ(level->LootAttempts(), lootAttempts);
    for (const auto& board : level->Boards())
        if (board) {
            EXPECT_EQ(board->GetComponent<Board>()->Speed(), 0) << "boards stop at the arrival";
        }
    for (const auto& cup : level->Loots())
        if (cup) {
            EXPECT_EQ(cup->GetComponent<AccumulativeLoot>()->Speed(), 2) << "cups keep drifting";
        }
}

TEST_F(LevelRun, APausedTimerFreezesLevelTimeAndDriftAndSpawnsNothing) {
    level->Play();
    run.Frames(120);
    level->PauseTimer(true);
    EXPECT_TRUE(level->IsTimerPause());
    const float time = level->CurrentDuration();
    const std::size_t boards = level->Boards().size(), cups = level->Loots().size();
    // Twenty seconds of frames would carry the level well past the sharks at 12 if its time still
    // ran.
    run.Frames(60 * 20);
    EXPECT_EQ(level->CurrentDuration(), time);
    EXPECT_EQ(level->Boards().size(), boards);
    EXPECT_EQ(level->Loots().size(), cups);
    EXPECT_EQ(level->EnemyReleaseTimes().size(), 1u) << "the moment at 12 s is never reached";
    for (const auto& board : level->Boards()) EXPECT_EQ(board->GetComponent<Board>()->Speed(), 0);
    level->PauseTimer(false);
    // The drift speed returns with the call itself, before another frame runs.
    for (const auto& board : level->Boards()) EXPECT_EQ(board->GetComponent<Board>()->Speed(), 2);
    run.Frames(2);
    EXPECT_GT(level->CurrentDuration(), time);
}

TEST_F(LevelRun, StopHaltsTheRunAndADeadSharkLeavesTheEnemies) {
    level->Play();
    run.Frames(3);
    ASSERT_EQ(level->Enemies().size(), 1u);
    level->Enemies().front()->GetComponent<Unit>()->Damage();
    level->Enemies().front()->GetComponent<Unit>()->Damage();
    // The third hit kills. No frame runs between the hits and the check, so the shark has to leave
    // the list during the call.
    level->Enemies().front()->GetComponent<Unit>()->Damage();
    EXPECT_TRUE(level->Enemies().empty());
    level->Stop();
    const float time = level->CurrentDuration();
    // Level time must stay put while the world goes on stepping.
    run.Frames(120);
    EXPECT_EQ(level->CurrentDuration(), time);
    for (const auto& board : level->Boards()) EXPECT_EQ(board->GetComponent<Board>()->Speed(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LightManagerInstance, TheFirstStaysASecondDestroysItselfAndOneWithoutALightSaysSo) {
    GameRun run({.files = {{"BareLight.json",
                            R"({"name": "BareLight", "components": [{"type": "LightManager"}]})"}}});
    engine::SceneObject& first = engine::Instantiate(run.resources->Load<engine::Template>("LightManager"));
    EXPECT_EQ(LightManager::Instance(), first.GetComponent<LightManager>());
    EXPECT_TRUE(first.SurvivesSceneLoads());
    ASSERT_NE(LightManager::Instance()->GetLight(), nullptr);

    // Held as a reference that becomes empty when the object is destroyed, which is how its
    // removal is detected below.
    const engine::Ref<engine::SceneObject> second(
        &engine::Instantiate(run.resources->Load<engine::Template>("BareLight")));
    EXPECT_TRUE(run.log.Contains(support::LogLevel::Error, "LightManager have not Light component."));
    // The duplicate is still there until this frame ends; the first must remain the instance
    // throughout.
    run.Frames(1);
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
    EXPECT_EQ(LightManager::Instance(), first.GetComponent<LightManager>());
    // Goes through the instance and is read from the first object, confirming that the surviving
    // manager still turns its own light.
    LightManager::Instance()->SetLightRotation({30, 0, 0});
    EXPECT_NEAR(first.GetTransform().EulerAngles().x, 30, 1e-3);
}

}  // namespace
}  // namespace game
