/*
 * Combines a graphic's colour, tint and group alpha into its draw colour, and answers draw order
 * and pointer questions from what its canvas stored at the latest layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color base = color;
    if (_tintMode == TintMode::Grey) {
        // Rec. 709 luma weights on the stored values: cheap, and white stays exactly white.
        const float luma = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
        base = {luma, luma, luma, color.a};
    }
    return {base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * _groupAlpha};
}

std::int32_t Graphic::DrawOrder() const {
    const Canvas* canvas = _canvas.Get();
    // The stored index counts only while the stamp matches the canvas's layout count and the list
    // is not stale; a graphic stamped by an earlier layout answers -1, which also stops
    // AcceptsPointer.
    return canvas && canvas->LayoutCount() == _layoutStamp && !canvas->DrawListStale() ? _drawOrder : -1;
}

bool Graphic::AcceptsPointer() const {
    return raycastTarget && IsActiveAndEnabled() && !_blockedByGroup && DrawOrder() >= 0;
}

void Graphic::OnDisable() {
    if (Canvas* canvas = _canvas.Get()) canvas->MarkDrawListStale();
}

}  // namespace engine
