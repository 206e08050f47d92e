/*
 * Animates the demo's rope, aim marker and image fill. Each works from the current game time
 * instead of adding up steps, so a frame's result does not depend on the frame rate.
 */
#include "engine/render/demo/ShowcaseEffects.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Polyline.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace engine::demo {

void RopeSag::AfterUpdate() {
    auto* line = GetSceneObject().GetComponent<engine::Polyline>();
    engine::SceneObject* target = end.Get();
    // Without a line or a living target the points stay as they were.
    if (!line || !target) return;
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    const glm::vec3 from = start, to = target->GetTransform().Position() + glm::vec3(0, 0.1f, 0);
    constexpr int POINTS = 14;
    line->points.resize(POINTS);
    for (int i = 0; i < POINTS; ++i) {
        // Dividing by POINTS - 1 puts the first point at t = 0 and the last at t = 1. The arc is 0
        // at both ends, so sag and sway leave the ends in place.
        const float t = static_cast<float>(i) / (POINTS - 1);
        const float arc = std::sin(glm::pi<float>() * t);
        const float sway = 0.12f * arc * std::sin(time * 1.7f + t * 3);
        line->points[static_cast<std::size_t>(i)] = glm::mix(from, to, t) + glm::vec3(sway, -sag * arc, 0);
    }
}

void AimMarkerDemo::Draw(const engine::RenderView&, engine::ImmediateCommand& command) {
    constexpr int DISCS = 9;
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    // Swings between 3 and 6 units, once in about 7.9 seconds.
    const float reach = 4.5f + 1.5f * std::sin(time * 0.8f);
    const float height = 0.6f + reach * 0.2f;
    const glm::vec3 origin = GetTransform().Position();
    for (int i = 0; i < DISCS; ++i) {
        const float t = static_cast<float>(i) / (DISCS - 1);
        // The arch peaks at t = 0.5 with half of `height`: a reach of 4.5 gives a height of 1.5
        // and a middle disc 0.75 up.
        const glm::vec3 centre = origin + glm::vec3(0, 2 * t * (1 - t) * height, reach * t);
        const float radius = 0.1f + 0.16f * t;
        engine::Color color = *engine::Color::FromHex("#FFFFFF");
        color.a = 0.85f - 0.35f * t;
        command.Disc(centre, {0, 1, 0}, radius, color);
    }
}

void FillCycle::Update() {
    auto* image = GetSceneObject().GetComponent<engine::Image>();
    if (!image || period <= 0) return;
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    // Runs down from full and jumps back to full at each period: with a period of 6, time 1.5
    // gives 0.75.
    image->SetFillAmount(1 - std::fmod(time, period) / period);
}

}  // namespace engine::demo
