#include "engine/ui/Text.h"

#include "engine/ui/UiRect.h"

namespace engine {

bool Text::LayoutKey::operator==(const LayoutKey& other) const {
    return text == other.text && style.fontSize == other.style.fontSize &&
           style.alignment == other.style.alignment && style.wrap == other.style.wrap &&
           style.bestFit == other.style.bestFit && style.minSize == other.style.minSize &&
           style.lineSpacing == other.style.lineSpacing && face == other.face && box == other.box;
}

TextStyle Text::Style() const {
    return {fontSize, alignment, wrap, bestFit, minSize, lineSpacing};
}

const TextLayout& Text::GetLayout() const {
    const UiRect* rect = GetRect();
    LayoutKey key{_text, Style(), face, rect ? rect->Size() : glm::vec2(0, 0)};
    if (!_hasLayout || !(key == _laidOutFor)) {
        _layout = LayOutText(key.text, key.style, key.box, Fonts::Metrics(face));
        _laidOutFor = std::move(key);
        _hasLayout = true;
    }
    return _layout;
}

TextDraw Text::GetDraw() const {
    TextDraw draw;
    draw.face = face;
    draw.color = DrawColor();
    draw.drawOrder = DrawOrder();
    const TextLayout& layout = GetLayout();
    const UiRect* rect = GetRect();
    if (!rect) return draw;
    draw.depth = rect->Depth();
    draw.pixelSize = layout.fontSize * std::abs(rect->ScreenScale().y);
    const glm::vec2 topLeft{-rect->Size().x * rect->pivot.x, rect->Size().y * (1 - rect->pivot.y)};
    draw.glyphs.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs)
        draw.glyphs.push_back({glyph.codePoint, rect->LocalToScreen(topLeft + glm::vec2(glyph.x, -glyph.baseline))});
    return draw;
}

}  // namespace engine
