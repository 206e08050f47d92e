/*
 * Moves demo objects over the sea by sampling the wave on the CPU in each update. Bobber keeps its
 * x and z and takes height and tilt from the water, while Circler derives its whole placement from
 * the game time.
 */
#include "engine/render/demo/Bobber.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "engine/environment/WaterSurface.h"
#include "engine/render/SceneQuery.h"

namespace engine::demo {

namespace {

// The wave of the world's first active water surface, at this moment; a flat sea without one.
engine::WaveUniforms SeaWave(engine::World& world) {
    std::vector<engine::WaterSurface*> seas;
    engine::CollectActive(world, seas);
    return seas.empty() ? engine::WaveUniforms{.length = 0} : seas.front()->Uniforms();
}

float SeaHeight(const engine::WaveUniforms& wave, glm::vec2 point) {
    return engine::WaveHeight(wave, point.x, point.y);
}

}  // namespace

void Bobber::OnCreate() {
    // The heading is kept in a field because Update rewrites all three angles; it starts from the
    // object's own, which should therefore be set before the component is added.
    _yaw = GetTransform().EulerAngles().y;
}

void Bobber::Update() {
    engine::Transform& transform = GetTransform();
    const engine::WaveUniforms wave = SeaWave(GetWorld());
    glm::vec3 position = transform.Position();
    const glm::vec2 at{position.x, position.z};
    constexpr float STEP = 0.3f;
    const float height = SeaHeight(wave, at);
    // The slope is the rise over a short step. A height of 0.10 here and 0.16 at 0.3 further along
    // x gives 0.2, which a tilt of 25 turns into 5 degrees.
    const float slopeX = (SeaHeight(wave, at + glm::vec2(STEP, 0)) - height) / STEP;
    const float slopeZ = (SeaHeight(wave, at + glm::vec2(0, STEP)) - height) / STEP;
    position.y = height + lift;
    transform.SetPosition(position);
    _yaw += turnSpeed * GetWorld().GetTime().DeltaTime();
    transform.SetEulerAngles({-slopeZ * tilt, _yaw, slopeX * tilt});
}

void Circler::Update() {
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    const float angle = glm::radians(startDegrees + speed * time);
    const glm::vec2 at{radius * std::cos(angle), radius * std::sin(angle)};
    GetTransform().SetPosition({at.x, SeaHeight(SeaWave(GetWorld()), at) - depth, at.y});
    // This is the direction of the circle's tangent; its length carries no meaning. At angle 0
    // with speed 20 it is (0, 0, 20), and a negative speed reverses it. At speed 0 there is no
    // direction, and the rotation is left alone when LookRotation returns nothing.
    const glm::vec3 heading{-std::sin(angle) * speed, 0, std::cos(angle) * speed};
    if (const auto rotation = engine::LookRotation(heading)) GetTransform().SetRotation(*rotation);
}

}  // namespace engine::demo
