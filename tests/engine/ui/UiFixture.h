#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiRect.h"

namespace engine {
inline void PrintTo(const ScreenRect& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
}  // namespace engine

namespace ui_test {

// A fresh world with a 1080 x 1920 screen (one pixel per canvas unit) and one canvas.
class UiFixture : public testing::Test {
protected:
    UiFixture() {
        world.GetScreen().SetSize(1080, 1920);
        canvas = &world.CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    engine::Transform& Root() { return canvas->GetTransform(); }

    // A rectangle of `size` centred on `center` of its parent (anchors and pivot at the middle).
    engine::UiRect& Rect(const std::string& name, engine::Transform& parent, glm::vec2 size,
                         glm::vec2 center = {0, 0}) {
        engine::SceneObject& object = world.CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(center);
        return rect;
    }
    engine::Image& ImageRect(const std::string& name, engine::Transform& parent, glm::vec2 size,
                             glm::vec2 center = {0, 0}) {
        return Rect(name, parent, size, center).GetSceneObject().AddComponent<engine::Image>();
    }

    // A click at a screen point: down and up there.
    void Click(glm::vec2 at, std::int32_t pointer = 0) {
        pointers.Down(pointer, at);
        pointers.Up(pointer, at);
    }

    engine::World world;
    engine::Canvas* canvas = nullptr;
    engine::PointerDispatcher pointers;
};

// The screen centre of a 1080 x 1920 screen.
inline constexpr glm::vec2 CENTER{540, 960};

}  // namespace ui_test
