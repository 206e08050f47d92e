/*
 * Turns an image's settings and its latest layout into the values the renderer draws with. GetDraw
 * fits the rectangle first, because the corner radius limit and the fill are both computed from
 * the fitted one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN needs its own case, since std::clamp would pass it through.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

ImageDraw Image::GetDraw(std::optional<glm::vec2> pictureSize) const {
    ImageDraw draw;
    const UiRect* rect = GetRect();
    if (rect) {
        draw.rect = rect->GetScreenRect();
        if (preserveAspect && pictureSize)
            draw.rect = FitPreservingAspect(draw.rect, *pictureSize, rect->pivot);
        const glm::vec2 scale = glm::abs(rect->ScreenScale());
        const float radius = std::max(cornerRadius, 0.0f) * std::min(scale.x, scale.y);
        draw.cornerRadius = std::min(radius, std::min(draw.rect.width, draw.rect.height) / 2);
        draw.depth = rect->Depth();
    }
    draw.color = DrawColor();
    draw.sprite = sprite.Path();
    draw.fillMethod = fillMethod;
    draw.fill = ComputeFill(draw.rect, fillMethod, fillOrigin, _fillAmount, fillClockwise);
    draw.drawOrder = DrawOrder();
    return draw;
}

ScreenRect FitPreservingAspect(const ScreenRect& rect, glm::vec2 pictureSize, glm::vec2 pivot) {
    // Written as a negation so that a NaN picture size also answers rect.
    if (!(pictureSize.x > 0 && pictureSize.y > 0) || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = pictureSize.x / pictureSize.y;
    ScreenRect fitted = rect;
    // A square picture in a 200 by 100 rectangle becomes 100 wide; a pivot.x of 0.5 then moves it
    // right by half of the free 100.
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x = rect.x + (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / aspect;
        // The pivot counts from the bottom; screen y from the top.
        fitted.y = rect.y + (rect.height - fitted.height) * (1 - pivot.y);
    }
    return fitted;
}

}  // namespace engine
