/*
 * Registers the demo scene's builder with the scene manager. The random draws sit inside the
 * builder, so each run of it places the boards anew.
 */
#include "DemoScene.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "Drifter.h"
#include "Tide.h"
#include "engine/core/World.h"
#include "support/random/Random.h"

namespace app {

namespace {
constexpr int BOARD_COUNT = 4;
constexpr float SPAWN_DISTANCE = 6;
}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes) {
    scenes.Register(DEMO_SCENE, "Demo", [](engine::World& world) {
        engine::SceneObject& raft = world.CreateObject("Raft");
        raft.AddComponent<Tide>();
        for (int i = 1; i <= BOARD_COUNT; ++i) {
            engine::SceneObject& board = world.CreateObject(fmt::format("Board {}", i), &raft.GetTransform());
            // The bearing goes round the horizontal plane, so a board starts 6 units out at height
            // 0: 90 degrees gives about (0, 0, 6).
            const float bearing = glm::radians(support::Random::Range(0.0f, 360.0f));
            board.GetTransform().SetPosition(glm::vec3(std::cos(bearing), 0, std::sin(bearing)) *
                                             SPAWN_DISTANCE);
            Drifter& drifter = board.AddComponent<Drifter>();
            drifter.speed = support::Random::Range(1.0f, 3.0f);
        }
    });
}

}  // namespace app
