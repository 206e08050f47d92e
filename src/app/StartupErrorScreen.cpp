#include "StartupErrorScreen.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app {

namespace {

engine::UiRect& Stretched(engine::SceneObject& object, glm::vec2 inset) {
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = -2.0f * inset;
    return rect;
}

}  // namespace

void ShowStartupError(engine::World& world, const std::string& line) {
    engine::SceneObject& root = world.CreateObject("StartupError");
    // Above every canvas the game may have made before it failed.
    root.AddComponent<engine::Canvas>().sortOrder = std::numeric_limits<std::int32_t>::max();
    engine::SceneObject& dim = world.CreateObject("Background", &root.GetTransform());
    Stretched(dim, {0, 0});
    dim.AddComponent<engine::Image>().color = *engine::Color::FromHex("#1C232B");

    engine::SceneObject& message = world.CreateObject("Message", &root.GetTransform());
    // Well clear of the screen's edges and of notches, as everything that matters is.
    Stretched(message, {96, 160});
    auto& text = message.AddComponent<engine::Text>();
    text.SetText("Driftwood cannot start:\n" + line);
    text.fontSize = 44;
    text.face = engine::FontFace::Bold;
    text.alignment = engine::Alignment::Center;
    text.color = *engine::Color::FromHex("#FFFFFF");
}

}  // namespace app
