#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Bounded.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// One glyph as the renderer draws it: the pen position on its baseline, screen pixels from the
// top-left corner.
struct GlyphDraw {
    char32_t codePoint;
    glm::vec2 pen;
};

// What the renderer needs to draw one text, as of the latest layout.
struct TextDraw {
    FontFace face = FontFace::Regular;
    // The font size in pixels (the laid-out size times the rectangle's screen scale).
    float pixelSize = 0;
    Color color;
    // A copy of the glyphs drawn first, under them, moved by shadowOffset (pixels, y down), in
    // shadowColor (with the groups' alpha); none when its alpha is 0.
    Color shadowColor{0, 0, 0, 0};
    glm::vec2 shadowOffset{0, 0};
    std::vector<GlyphDraw> glyphs;
    std::int32_t drawOrder = -1;
    float depth = 0;
};

// A UTF-8 text set inside its rectangle (see TextStyle and LayOutText) in one of the UI's faces, its
// glyph metrics read from the very font files the renderer draws with, so that the lines and glyph
// places are the same headless and in the window. Sizes are canvas units.
class Text : public Graphic {
public:
    Bounded<float, NonNegative> fontSize = 40.0f;
    FontFace face = FontFace::Regular;
    Alignment alignment = Alignment::TopLeft;
    bool wrap = true;
    bool bestFit = false;
    Bounded<float, NonNegative> minSize = 10.0f;
    float lineSpacing = 1;
    // A drop shadow that keeps light text readable on any background: alpha 0 for none; the offset
    // in canvas units, y up.
    Color shadowColor{0, 0, 0, 0};
    glm::vec2 shadowOffset{4, -4};

    template <class V>
    static void Fields(V& v) {
        Graphic::Fields(v);
        v("text", &Text::_text);
        v("fontSize", &Text::fontSize);
        v("face", &Text::face);
        v("alignment", &Text::alignment);
        v("wrap", &Text::wrap);
        v("bestFit", &Text::bestFit);
        v("minSize", &Text::minSize);
        v("lineSpacing", &Text::lineSpacing);
        v("shadowColor", &Text::shadowColor);
        v("shadowOffset", &Text::shadowOffset);
    }

    const std::string& GetText() const { return _text; }
    // Takes effect at once (the next GetLayout lays it out).
    void SetText(std::string text) { _text = std::move(text); }

    // The text laid out in the rectangle's size of the latest layout (before any layout: a box of
    // 0 x 0), in the rectangle's own units from its top-left corner. Laid out again only when the
    // text, a style field or the rectangle's size changed since the previous call.
    const TextLayout& GetLayout() const;
    // The draw values: each glyph's pen position on the screen, the pixel size and the colour.
    TextDraw GetDraw() const;

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        FontFace face;
        glm::vec2 box;
    };
    TextStyle Style() const;

    std::string _text;
    mutable LayoutKey _laidOutFor;
    mutable TextLayout _layout;
    mutable bool _hasLayout = false;
};

}  // namespace engine
