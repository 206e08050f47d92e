/*
 * Places a row of children in two passes: the first sums their widths and the gaps, the second
 * walks a running left edge and positions each child. Both passes must skip the same children,
 * those inactive or without a UiRect, or the row would not match the width it was aligned by.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace engine {

void HorizontalLayout::Arrange(UiRect& rect) const {
    Transform& transform = rect.GetTransform();
    float rowWidth = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.GetChild(i).GetSceneObject();
        const UiRect* childRect = child.ActiveSelf() ? child.GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        rowWidth += childRect->sizeDelta.x;
        ++count;
    }
    // Leaves before count - 1, which would wrap round for an unsigned zero.
    if (count == 0) return;
    rowWidth += spacing * static_cast<float>(count - 1);

    const glm::vec2 size = rect.Size();
    const glm::vec2 align = AlignmentFractions(childAlignment);
    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float innerHeight = size.y - paddingTop - paddingBottom;
    // With an inner width of 100, a row of 60 and align.x 0.5, the row starts 20 right of the
    // padding. A row wider than the space makes the difference negative and overhangs.
    float x = paddingLeft + (innerWidth - rowWidth) * align.x;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.GetChild(i).GetSceneObject();
        UiRect* childRect = child.ActiveSelf() ? child.GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        const glm::vec2 childSize = childRect->sizeDelta;
        childRect->anchorMin = childRect->anchorMax = {0, 0};
        // The alignment's y counts from the top; the rectangle's from the bottom.
        const float y = paddingBottom + (innerHeight - childSize.y) * (1 - align.y);
        // The position given is that of the pivot, so the pivot's share of the size is added to
        // the bottom-left corner.
        childRect->SetAnchoredPosition(
            glm::vec2(x + childSize.x * childRect->pivot.x, y + childSize.y * childRect->pivot.y));
        x += childSize.x + spacing;
    }
}

}  // namespace engine
