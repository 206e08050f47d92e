/*
 * Converts between a rectangle's stored position and size, its corner offsets, and screen pixels.
 * The offset setters rewrite sizeDelta and the transform's position together. The screen
 * conversions read the stored frame origin and scale, so they reflect that frame rather than edits
 * made since.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

glm::vec3 UiRect::AnchoredPosition() const {
    return GetTransform().LocalPosition();
}

void UiRect::SetAnchoredPosition(glm::vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    SetAnchoredPosition(glm::vec3(position, AnchoredPosition().z));
}

glm::vec2 UiRect::OffsetMin() const {
    return glm::vec2(AnchoredPosition()) - sizeDelta * pivot;
}

glm::vec2 UiRect::OffsetMax() const {
    return glm::vec2(AnchoredPosition()) + sizeDelta * (glm::vec2(1) - pivot);
}

// Moves the lower-left corner and holds the other. With size 100, pivot 0.5 and position 0,
// changing -50 to -30 gives size 80 and position 10, so the upper offset stays 50.
void UiRect::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(glm::vec2(AnchoredPosition()) + change * (glm::vec2(1) - pivot));
}

void UiRect::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    sizeDelta += change;
    SetAnchoredPosition(glm::vec2(AnchoredPosition()) + change * pivot);
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // With a parent of 400 and anchors 0.25 to 0.75, a size of 300 needs a sizeDelta of 100.
    sizeDelta[i] = size - _parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

bool UiRect::IsLaidOut() const {
    const Canvas* canvas = _canvas.Get();
    return canvas && canvas->LayoutCount() == _layoutStamp;
}

ScreenRect UiRect::GetScreenRect() const {
    const glm::vec2 a = _frameOrigin + _frameScale * (-_size * pivot);
    const glm::vec2 b = _frameOrigin + _frameScale * (_size * (glm::vec2(1) - pivot));
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {low.x, _screenHeight - high.y, high.x - low.x, high.y - low.y};
}

glm::vec2 UiRect::ScreenToLocal(glm::vec2 screenPoint) const {
    const glm::vec2 upward{screenPoint.x, _screenHeight - screenPoint.y};
    // A zero scale is replaced by 1 to avoid dividing by zero.
    const glm::vec2 scale{_frameScale.x != 0 ? _frameScale.x : 1, _frameScale.y != 0 ? _frameScale.y : 1};
    return (upward - _frameOrigin) / scale;
}

glm::vec2 UiRect::LocalToScreen(glm::vec2 localPoint) const {
    const glm::vec2 upward = _frameOrigin + _frameScale * localPoint;
    return {upward.x, _screenHeight - upward.y};
}

}  // namespace engine
