/*
 * Keeps a hint over a moving shark and decides at every update whether it may stay. Point stores
 * the target, restarts the clock and places the hint once through Follow; Update then adds the
 * frame time and calls Follow again, switching the object off when time runs out or Follow returns
 * false.
 */
#include "ui/widgets/SharkHint.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "game/sharks/Shark.h"

namespace ui {

bool SharkHint::Point(engine::SceneObject& shark) {
    _shark = engine::Ref<engine::SceneObject>(&shark);
    _shown = 0;
    const bool shown = Follow();
    // Follow has already placed the hint, so it does not appear at its old spot first.
    GetSceneObject().SetActive(shown);
    return shown;
}

void SharkHint::Update() {
    _shown += GetWorld().GetTime().DeltaTime();
    if (_shown >= showTime || !Follow()) GetSceneObject().SetActive(false);
}

bool SharkHint::Follow() {
    const engine::SceneObject* shark = _shark.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!shark || !camera) return false;
    if (const auto* unit = shark->GetComponent<game::Shark>(); unit && unit->IsDead()) return false;
    const engine::Transform* parent = GetTransform().Parent();
    const engine::UiRect* frame = parent ? parent->GetSceneObject().GetComponent<engine::UiRect>() : nullptr;
    if (!frame) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(shark->GetTransform().Position());
    const engine::Screen& display = GetWorld().GetScreen();
    // A point behind the camera can still project inside the display's width and height, so depth
    // is tested too.
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(display.Width()) ||
        screen.y > static_cast<float>(display.Height()))
        return false;
    const glm::vec2 local = frame->ScreenToLocal({screen.x, screen.y});
    GetTransform().SetLocalPosition({local.x, local.y, 0});
    // Before the window's first layout its frame has no size yet: the bubble is placed next frame.
    const glm::vec2 half = frame->Size() / 2.0f;
    if (engine::UiRect* words = bubble.Get(); words && half.x > 0) {
        const glm::vec2 size = words->sizeDelta / 2.0f;
        const float room = half.x - margin - size.x;
        // x is the bubble's shift relative to the shark: with half.x 540, margin 48 and size.x
        // 200, room is 292, so a shark at 400 gives -108.
        const float x = std::clamp(local.x, -room, room) - local.x;
        const bool above = local.y + bubbleOffset + size.y <= half.y - margin;
        const float y = above ? bubbleOffset : -bubbleOffset;
        words->GetTransform().SetLocalPosition({x, y, 0});
        if (tail) tail->GetTransform().SetLocalPosition({x * TAIL_SHARE, y * TAIL_SHARE, 0});
    }
    return true;
}

}  // namespace ui
