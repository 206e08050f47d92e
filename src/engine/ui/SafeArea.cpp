#include "engine/ui/SafeArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

void SafeArea::Place(UiRect& rect, const UiRect& parent, const Canvas& canvas) const {
    const ScreenRect safe = canvas.SafeArea();
    // The safe corners in the parent's frame (its own units from its pivot, y up).
    const glm::vec2 low = parent.ScreenToLocal({safe.x, safe.y + safe.height});
    const glm::vec2 high = parent.ScreenToLocal({safe.x + safe.width, safe.y});
    const glm::vec2 parentLow = -parent.Size() * parent.pivot;
    const glm::vec2 parentHigh = parent.Size() * (glm::vec2(1) - parent.pivot);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.SetOffsetMin(low - parentLow);
    rect.SetOffsetMax(high - parentHigh);
}

}  // namespace engine
