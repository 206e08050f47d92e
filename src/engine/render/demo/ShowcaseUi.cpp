/*
 * Builds the demo's UI: a bar at the top of the screen with a title on the left and a round timer
 * on the right. AddRect creates and places the rectangles, and the caller then adds an Image or
 * Text to the same object. Nesting runs from canvas to safe area to bar, so moving an outer
 * rectangle carries its contents along.
 */
#include "engine/render/demo/ShowcaseUi.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/demo/ShowcaseEffects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine::demo {

namespace {

engine::Color Hex(const char* text) {
    return *engine::Color::FromHex(text);
}

// One anchor serves as both parent anchors and as the pivot, so the position is the offset between
// the same point of the two rectangles, and sizeDelta is the actual size. The bar's anchor (0.5,
// 1) with position (0, -60) puts its top edge 60 below the parent's.
engine::UiRect& AddRect(engine::World& world, std::string name, engine::Transform& parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

void AddLabel(engine::World& world, engine::Transform& parent, const char* text, glm::vec2 position,
              const char* color) {
    auto& rect = AddRect(world, "Label", parent, {0, 0.5f}, position, {560, 110});
    auto& label = rect.GetSceneObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.face = engine::FontFace::Bold;
    label.fontSize = 64;
    label.alignment = engine::Alignment::Left;
    label.color = Hex(color);
}

}  // namespace

void BuildShowcaseUi(engine::World& world) {
    engine::SceneObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    // Everything sits in the safe area, away from notches and system bars.
    auto& safe = AddRect(world, "Safe", canvasObject.GetTransform(), {0, 0}, {0, 0}, {0, 0});
    // With anchors at opposite corners and a zero sizeDelta, the rectangle stretches over its
    // whole parent.
    safe.anchorMax = {1, 1};
    safe.GetSceneObject().AddComponent<engine::SafeArea>();
    engine::Transform& canvas = safe.GetTransform();

    auto& panel = AddRect(world, "TopBar", canvas, {0.5f, 1}, {0, -60}, {960, 200});
    auto& panelImage = panel.GetSceneObject().AddComponent<engine::Image>();
    panelImage.color = Hex("#FFFFFFEB");
    panelImage.cornerRadius = 32;

    // The title twice: a soft dark copy 4 px down and right, then the text itself.
    AddLabel(world, panel.GetTransform(), "Driftwood", {52, -4}, "#00000066");
    AddLabel(world, panel.GetTransform(), "Driftwood", {48, 0}, "#2A9FD6");

    auto& ringBack = AddRect(world, "TimerBack", panel.GetTransform(), {1, 0.5f}, {-40, 0}, {150, 150});
    auto& back = ringBack.GetSceneObject().AddComponent<engine::Image>();
    back.color = Hex("#D9DEE3");
    // Half of the 150 side, which turns the square into a disc.
    back.cornerRadius = 75;
    // Same place and size as its backing, so the grey disc shows where the timer is not filled.
    auto& ring = AddRect(world, "Timer", panel.GetTransform(), {1, 0.5f}, {-40, 0}, {150, 150});
    auto& timer = ring.GetSceneObject().AddComponent<engine::Image>();
    timer.color = Hex("#FF8A3D");
    timer.cornerRadius = 75;
    timer.fillMethod = engine::FillMethod::Radial;
    timer.fillOrigin = engine::FillOrigin::Top;
    timer.fillClockwise = true;
    // Drives the fill over time, so no amount is set here.
    ring.GetSceneObject().AddComponent<FillCycle>();
}

}  // namespace engine::demo
