#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/input/FingerInput.h"
#include "engine/input/Joystick.h"
#include "engine/reflect/Instantiate.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "game/player/Player.h"
#include "game/player/RaftBuilder.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/StartWindow.h"

namespace game::testing {

// The game headless at level 1 (the tutorial: no raft decay), on a quiet level of `duration`
// seconds with still water, played through the start window; the player is driven only through
// scripted touches on the joystick, as the bot and replays drive it.
class PlayRun {
public:
    static std::string QuietLevel(int id, const std::string& enemies, int duration) {
        return R"({"name": "Level)" + std::to_string(id) + R"(", "components": [{"type": "Level",
            "spawn": {"ref": "SpawnLine"}, "duration": )" +
               std::to_string(duration) + R"(, "boardsOnStart": false, "spawnBoardSpeed": 0,
            "spawnInterval": 1000, "lootSpawnInterval": 1000, "spawnSharkRadius": 8,
            "enemySpawnTimes": )" +
               enemies + R"(}],
            "children": [{"name": "SpawnLine", "position": [0, 0, 40]},
                         {"name": "Water", "components": [{"type": "WaterSurface", "waveHeight": 0}]}]})";
    }

    static GameRun::Options Options(const std::string& enemies, int duration) {
        GameRun::Options options;
        options.analyticsDelay = 0;
        for (int id = 1; id <= 15; ++id)
            options.files["Levels/Level" + std::to_string(id) + ".json"] = QuietLevel(id, enemies, duration);
        return options;
    }

    explicit PlayRun(const std::string& enemies = "[]", int duration = 600)
        : run(Options(enemies, duration)) {
        run.world.Scenes().LoadAsync(GAME_SCENE);
        EXPECT_TRUE(run.RunUntilState(Session::State::Ready)) << Startup::FailureLine();
        ui::ControllerOf(*game::G::Instance()).GetOrCreateWindow<ui::StartWindow>()->PlayClick();
        run.Frames(1);
    }

    Session& TheSession() const { return G::Instance()->Session(); }
    Level& TheLevel() const { return *TheSession().Level(); }
    RaftBuilder& Raft() const { return *TheSession().Raft(); }
    Player& ThePlayer() const { return *TheLevel().Player(); }
    engine::Joystick& Stick() const { return *run.world.FindFirst<engine::Joystick>(); }

    // A finger on the joystick's centre, moved `deflection` (joystick units, x right, y up).
    void Touch(engine::InputPhase phase, glm::vec2 deflection) {
        const engine::UiRect& rect = *Stick().GetComponent<engine::UiRect>();
        const float radius = Stick().EffectiveRadius() * rect.ScreenScale().x;
        const glm::vec2 at = rect.GetScreenRect().Center() + glm::vec2(deflection.x, -deflection.y) * radius;
        engine::FingerInput::Current().Push({engine::InputSource::Touch, phase, 1, 1, at});
        run.Frames(1);
    }

    // Drags the joystick along `deflection` for `holdFrames` frames and lets go; answers whether a
    // throw started.
    bool Throw(glm::vec2 deflection, int holdFrames) {
        Touch(engine::InputPhase::Down, {0, 0});
        Touch(engine::InputPhase::Move, deflection);
        run.Frames(holdFrames);
        Touch(engine::InputPhase::Up, deflection);
        return run.RunUntil([&] { return ThePlayer().IsShooting(); }, 3);
    }

    // Runs until the hook is back.
    bool HookBack() {
        return run.RunUntil([&] { return !ThePlayer().IsShooting(); }, 120);
    }

    engine::SceneObject& Place(const char* path, glm::vec3 at) {
        return engine::Instantiate(run.resources->Load<engine::Template>(path), at, glm::quat(1, 0, 0, 0),
                                   &TheLevel().GetTransform());
    }

    GameRun run;
};

}  // namespace game::testing
