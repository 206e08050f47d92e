/*
 * Lays the text out on demand and converts the result to screen pixels for drawing. GetLayout
 * keeps the last layout with the inputs it was made from and rebuilds it when one differs. GetDraw
 * goes through GetLayout, so both share that cache.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A field added to TextStyle must be compared here too, or changing it alone would leave the old
// layout in use.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.lineSpacing == b.lineSpacing;
}

}  // namespace

TextStyle Text::Style() const {
    return {fontSize, alignment, wrap, bestFit, minSize, lineSpacing};
}

const TextLayout& Text::GetLayout() const {
    const UiRect* rect = GetRect();
    const glm::vec2 box = rect ? rect->Size() : glm::vec2(0, 0);
    const TextStyle style = Style();
    // Compared in place, so that an unchanged text costs no copy.
    const bool same = _hasLayout && _laidOutFor.text == _text && _laidOutFor.face == face &&
                      _laidOutFor.box == box && SameStyle(_laidOutFor.style, style);
    if (!same) {
        _layout = LayOutText(_text, style, box, Fonts::Metrics(face));
        _laidOutFor = {_text, style, face, box};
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
    // A mirrored rectangle has a negative scale, but a font size must not be.
    draw.pixelSize = layout.fontSize * std::abs(rect->ScreenScale().y);
    draw.shadowColor = {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * GroupAlpha()};
    // Subtracting the mapped origin leaves only scale and the y flip: (4, -4) at scale 2 becomes
    // (8, 8).
    draw.shadowOffset = rect->LocalToScreen(shadowOffset) - rect->LocalToScreen({0, 0});
    // The layout counts down from the top-left corner, the rectangle up from its pivot.
    const glm::vec2 topLeft{-rect->Size().x * rect->pivot.x, rect->Size().y * (1 - rect->pivot.y)};
    draw.glyphs.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs)
        draw.glyphs.push_back(
            {glyph.codePoint, rect->LocalToScreen(topLeft + glm::vec2(glyph.x, -glyph.baseline))});
    return draw;
}

}  // namespace engine
