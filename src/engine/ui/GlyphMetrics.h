#pragma once

namespace engine {

// Horizontal and vertical metrics of one typeface at a size of 1 (multiply by the font size in
// canvas units). Text layout reads nothing else, so it runs the same headless and in the window.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;

    // Pen advance of a code point, kerning not included.
    virtual float Advance(char32_t codePoint) const = 0;
    // Adjustment of the pen between two code points (usually 0 or negative).
    virtual float Kerning(char32_t previous, char32_t codePoint) const = 0;
    // Baseline to the top of the tallest glyphs, and to the bottom of the deepest (positive).
    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;
    // Baseline to baseline of consecutive lines.
    virtual float LineHeight() const = 0;
};

}  // namespace engine
