#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Alignment.h"

namespace engine {

class GlyphMetrics;

// How a text is set inside its box. Sizes are canvas units.
// The largest size laid out: a larger (or infinite) fontSize is laid out at this, far beyond any
// screen, so that best fit's search over whole sizes stays in range.
inline constexpr float MAX_FONT_SIZE = 10000;

struct TextStyle {
    float fontSize = 40;
    Alignment alignment = Alignment::TopLeft;
    // Break lines at spaces (and inside a word longer than a line) to keep within the box's width.
    bool wrap = true;
    // Shrink the size, in whole units, from fontSize down to minSize until the text fits the box:
    // no line wider than the box, no word broken, all lines within its height.
    bool bestFit = false;
    float minSize = 10;
    // Multiplies the face's line height.
    float lineSpacing = 1;
};

// One glyph placed in the box's frame: x from the box's left edge, baseline from its top edge
// downwards, canvas units.
struct PlacedGlyph {
    char32_t codePoint;
    float x;
    float baseline;
    float advance;
};

// A line: its glyphs [firstGlyph, firstGlyph + glyphCount), its width (without the spaces it ends
// with) and its baseline from the box's top edge.
struct TextLine {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    float width = 0;
    float baseline = 0;
};

// A laid-out text, exactly as it is to be drawn: the size chosen, each line and each glyph (line
// breaks are not glyphs; spaces are). `fits` tells whether it fits the box at that size.
struct TextLayout {
    float fontSize = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;
    bool fits = true;
};

// Lays UTF-8 text out in a box of `box` canvas units with the face's metrics. Line breaks ("\n")
// always break; a byte sequence that is not UTF-8 shows as U+FFFD. A negative or NaN size counts
// as 0.
TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box,
                      const GlyphMetrics& metrics);

// The code points of UTF-8 text; each byte that does not start a well-formed sequence gives U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
