#include "engine/render/demo/Bobber.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/demo/Showcase.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "engine/render/WaveHeight.h"

namespace engine::demo {

namespace {

float SeaHeight(glm::vec2 point, float time) {
    return engine::WaveHeight(ShowcaseLook(), point, time);
}

}  // namespace

void Bobber::OnCreate() {
    _yaw = GetTransform().EulerAngles().y;
}

void Bobber::Update() {
    engine::Transform& transform = GetTransform();
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    glm::vec3 position = transform.Position();
    const glm::vec2 at{position.x, position.z};
    constexpr float STEP = 0.3f;
    const float height = SeaHeight(at, time);
    const float slopeX = (SeaHeight(at + glm::vec2(STEP, 0), time) - height) / STEP;
    const float slopeZ = (SeaHeight(at + glm::vec2(0, STEP), time) - height) / STEP;
    position.y = height + lift;
    transform.SetPosition(position);
    _yaw += turnSpeed * GetWorld().GetTime().DeltaTime();
    transform.SetEulerAngles({-slopeZ * tilt, _yaw, slopeX * tilt});
}

void Circler::Update() {
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    const float angle = glm::radians(startDegrees + speed * time);
    const glm::vec2 at{radius * std::cos(angle), radius * std::sin(angle)};
    GetTransform().SetPosition({at.x, SeaHeight(at, time) - depth, at.y});
    const glm::vec3 heading{-std::sin(angle) * speed, 0, std::cos(angle) * speed};
    if (const auto rotation = engine::LookRotation(heading)) GetTransform().SetRotation(*rotation);
}

}  // namespace engine::demo
