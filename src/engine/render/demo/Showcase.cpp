/*
 * Builds the demo scene out of primitive meshes and small behaviours. RegisterShowcaseScene hands
 * the scene manager a function that fills a world: sun and sea first, then raft, drifting things,
 * island, effects and UI. The builders share nothing but the world, and BuildEffects finds its
 * board there by name, so it has to run after BuildDrift. Positions assume a sea at rest at height
 * 0 and a camera behind the raft looking along +Z.
 */
#include "engine/render/demo/Showcase.h"

#include <string>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Polyline.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "engine/environment/DirectionalLight.h"
#include "engine/environment/WaterSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/demo/Bobber.h"
#include "engine/render/demo/ShowcaseEffects.h"
#include "engine/render/demo/ShowcaseUi.h"
#include "support/random/Random.h"

namespace engine::demo {

namespace {

// The text must be a colour FromHex accepts, since the result is dereferenced at once.
engine::Color Hex(const char* text) {
    return *engine::Color::FromHex(text);
}

// Creates an object with one mesh. The position is relative to the parent, and a null parent makes
// a root object. The renderer is returned so that callers can reach the object and add behaviours
// to it.
engine::MeshRenderer& AddMesh(engine::World& world, std::string name, engine::Transform* parent,
                              glm::vec3 position, engine::MeshKind kind, glm::vec3 size, const char* color) {
    engine::SceneObject& object = world.CreateObject(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kind;
    renderer.size = size;
    renderer.material.color = Hex(color);
    return renderer;
}

// All the parts are children of one object, so a single Bobber moves the raft as a rigid whole.
void BuildRaft(engine::World& world) {
    engine::SceneObject& raft = world.CreateObject("Raft");
    auto& bobber = raft.AddComponent<Bobber>();
    bobber.lift = 0.22f;
    // Far below Bobber's default of 25, so the broad raft rocks less than the loose boards.
    bobber.tilt = 8;
    // Distance between segment centres. Planks are 0.98 long, which leaves a gap of 0.07 between
    // segments along Z; within a segment, planks 0.3 wide stand 0.33 apart.
    constexpr float CELL = 1.05f;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const glm::vec3 centre{static_cast<float>(column) * CELL, 0, static_cast<float>(row) * CELL};
            // Three planks per segment, running along Z, with a dark cross beam under them.
            for (int plank = -1; plank <= 1; ++plank)
                AddMesh(world, "Plank", &raft.GetTransform(),
                        centre + glm::vec3(static_cast<float>(plank) * 0.33f, 0.1f, 0), engine::MeshKind::Box,
                        {0.3f, 0.16f, 0.98f}, "#C98B4F");
            AddMesh(world, "Beam", &raft.GetTransform(), centre + glm::vec3(0, 0, 0), engine::MeshKind::Box,
                    {0.98f, 0.12f, 0.16f}, "#8B5A2B");
        }
    }
    // A post at each corner of the raft, lashed with rope colour.
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        // The outer planks end near 1.05 + 0.49 = 1.54, so the posts stand just inside the edge.
        // RopeSag's default start uses the same 1.5 for its corner, so the two must change
        // together.
        const glm::vec3 at{corner.x * 1.5f, 0.35f, corner.y * 1.5f};
        AddMesh(world, "Post", &raft.GetTransform(), at, engine::MeshKind::Cylinder, {0.16f, 0.6f, 0.16f},
                "#8B5A2B");
        // Wider than the post, 0.2 against 0.16, so that it shows as a ring around it.
        AddMesh(world, "Lashing", &raft.GetTransform(), at + glm::vec3(0, 0.12f, 0),
                engine::MeshKind::Cylinder, {0.2f, 0.08f, 0.2f}, "#E3C28F");
    }
}

void BuildDrift(engine::World& world) {
    for (int i = 0; i < 5; ++i) {
        // Bearings start at 35 degrees in steps of 28. Two neighbours can drift towards each other
        // by at most 12, so they stay at least 16 degrees apart.
        const float bearing =
            glm::radians(35.0f + 28.0f * static_cast<float>(i) + support::Random::Range(-6.0f, 6.0f));
        // The nearest distance keeps the boards clear of the raft, whose corner posts are about
        // 2.1 from the origin.
        const float distance = support::Random::Range(4.5f, 9.0f);
        // The null parent and the name matter: BuildEffects looks for "Board 1" among the world's
        // roots.
        auto& board = AddMesh(world, fmt::format("Board {}", i + 1), nullptr,
                              {std::cos(bearing) * distance, 0, std::sin(bearing) * distance},
                              engine::MeshKind::Board, {1.3f, 0.14f, 0.34f}, "#B97A45");
        board.GetTransform().SetEulerAngles({0, support::Random::Range(0.0f, 360.0f), 0});
        auto& bobber = board.GetSceneObject().AddComponent<Bobber>();
        // The sign decides which way a board turns, so some may turn against the others.
        bobber.turnSpeed = support::Random::Range(-12.0f, 12.0f);
    }
    // A cup: white with a red band, floating upright.
    auto& cup = AddMesh(world, "Cup", nullptr, {-3.2f, 0, 3.4f}, engine::MeshKind::Cylinder,
                        {0.34f, 0.42f, 0.34f}, "#F2F2F2");
    // Slightly wider than the cup, so the two surfaces do not coincide and flicker.
    AddMesh(world, "Band", &cup.GetTransform(), {0, 0.02f, 0}, engine::MeshKind::Cylinder,
            {0.36f, 0.1f, 0.36f}, "#E8505B");
    cup.GetSceneObject().AddComponent<Bobber>().lift = 0.1f;

    // Left at the origin because Circler places it. At Circler's default 20 degrees per second,
    // one round takes 18 seconds.
    auto& fin = AddMesh(world, "Fin", nullptr, {}, engine::MeshKind::Fin, {0.12f, 0.7f, 0.6f}, "#5A6B7D");
    auto& circler = fin.GetSceneObject().AddComponent<Circler>();
    circler.radius = 5;
    circler.startDegrees = 100;
    circler.depth = -0.3f;
}

// The rope from the raft to the nearest board, the aim marker off the raft's front, and spray where
// the fin cuts the water.
void BuildEffects(engine::World& world) {
    engine::SceneObject& rope = world.CreateObject("Rope");
    auto& line = rope.AddComponent<engine::Polyline>();
    line.width = 0.09f;
    line.color = Hex("#E3C28F");
    // RopeSag supplies the line's points as it runs, so none are set here.
    auto& sag = rope.AddComponent<RopeSag>();
    // Without a match the rope's end stays unset; with several, the last one wins.
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        if (world.GetRoot(i).GetSceneObject().Name() == "Board 1")
            sag.end = &world.GetRoot(i).GetSceneObject();

    engine::SceneObject& marker = world.CreateObject("AimMarker");
    // Just beyond the raft's front edge at about 1.54.
    marker.GetTransform().SetPosition({0, 0.45f, 1.7f});
    marker.AddComponent<AimMarkerDemo>();

    engine::SceneObject& spray = world.CreateObject("Spray");
    spray.GetTransform().SetPosition({2.2f, 0.1f, 3.2f});
    auto& particles = spray.AddComponent<engine::ParticleSystem>();
    particles.rate = 40;
    particles.lifetime = 1.1f;
    particles.startSpeed = 2.6f;
    particles.spreadAngle = 28;
    particles.radius = 0.25f;
    particles.startSize = 0.16f;
    particles.gravity = {0, -5.5f, 0};
    // Both keys are white and differ in alpha alone, so the spray fades out without darkening.
    particles.colorOverLife = {{0, Hex("#FFFFFFFF")}, {1, Hex("#FFFFFF00")}};
}

void BuildIsland(engine::World& world) {
    engine::SceneObject& island = world.CreateObject("Island");
    island.GetTransform().SetPosition({-9, -0.35f, 34});
    AddMesh(world, "Sand", &island.GetTransform(), {}, engine::MeshKind::Sphere, {9, 1.6f, 6}, "#F2D59B");
    for (const glm::vec3 at : {glm::vec3(-1.2f, 2.2f, 0.5f), glm::vec3(1.4f, 1.9f, -0.4f)}) {
        auto& palm = AddMesh(world, "Palm", &island.GetTransform(), at, engine::MeshKind::Palm, {4, 4.5f, 4},
                             "#FFFFFF");
        // Turning by the x offset gives -84 and 98 degrees, so the two palms, which share one
        // mesh, show different sides.
        palm.GetTransform().SetLocalEulerAngles({0, at.x * 70, 0});
    }
}

}  // namespace

// The pitch of 31 degrees is less than half the 70 degree field of view, so the top edge looks 35
// - 31 = 4 degrees above the horizontal and the horizon stays in the picture.
engine::RenderView ShowcaseView() {
    return engine::RenderView::FromPlacement({0, 8, -7.7f}, engine::EulerToRotation({31, 0, 0}), 70);
}

void RegisterShowcaseScene(engine::SceneManager& scenes) {
    scenes.Register(SHOWCASE_SCENE, "Showcase", [](engine::World& world) {
        engine::SceneObject& sun = world.CreateObject("Sun");
        sun.GetTransform().SetRotation(*engine::LookRotation({0.35f, -0.8f, 0.45f}));
        sun.AddComponent<engine::DirectionalLight>();
        // Rings from far off to the left and behind: the crests cross the view almost straight.
        auto& sea = world.CreateObject("Sea").AddComponent<engine::WaterSurface>();
        // The origin lies 100 units from the raft (60 and 80 along the axes), so a crest 10 units
        // wide there bends by only about 0.125.
        sea.waveOriginPosition = {-60, 0, -80};
        sea.waveLength = 6.5f;
        sea.waveHeight = 0.2f;
        sea.waveFrequency = 0.22f;
        BuildRaft(world);
        BuildDrift(world);
        BuildIsland(world);
        BuildEffects(world);
        BuildShowcaseUi(world);
    });
}

}  // namespace engine::demo
