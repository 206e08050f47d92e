#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

Color Graphic::DrawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * _groupAlpha};
}

std::int32_t Graphic::DrawOrder() const {
    const Canvas* canvas = _canvas.Get();
    return canvas && canvas->LayoutCount() == _layoutStamp && !canvas->DrawListStale() ? _drawOrder : -1;
}

bool Graphic::AcceptsPointer() const {
    return raycastTarget && IsActiveAndEnabled() && !_blockedByGroup && DrawOrder() >= 0;
}

void Graphic::OnDisable() {
    if (Canvas* canvas = _canvas.Get()) canvas->MarkDrawListStale();
}

}  // namespace engine
