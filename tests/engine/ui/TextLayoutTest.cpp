/*
 * Checks line breaking, alignment, kerning, size fitting and UTF-8 decoding without a real font.
 * FixedMetrics makes every width easy to work out by hand: a character takes half the font size, a
 * line the full size. The layout tests pass a style and a box to LayOutText and read back lines,
 * glyph positions, the size used and whether the text fitted. DecodeUtf8 is tested on its own with
 * raw byte strings.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/GlyphMetrics.h"

namespace engine {
namespace {

// Every glyph half an em wide, "AV" kerned closer, lines one em apart.
class FixedMetrics final : public GlyphMetrics {
public:
    float Advance(char32_t) const override { return 0.5f; }
    // Only this order of the pair is kerned; "VA" gets nothing, which the kerning test relies on.
    float Kerning(char32_t previous, char32_t codePoint) const override {
        return previous == U'A' && codePoint == U'V' ? -0.25f : 0.0f;
    }
    float Ascent() const override { return 0.8f; }
    float Descent() const override { return 0.2f; }
    float LineHeight() const override { return 1; }
};

const FixedMetrics METRICS;

// Rebuilds each line's text from its range in the shared glyph array, which also checks firstGlyph
// and glyphCount. The cast to char holds for ASCII text only.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
            text += static_cast<char>(layout.glyphs[g].codePoint);
        lines.push_back(text);
    }
    return lines;
}

// Spaces stay at the end of the line they follow, as in "the quick ". "two  spaces" would be 11
// characters, so it breaks after the second space. A word longer than the box is cut at 10
// characters, and such a cut makes `fits` false even though the resulting lines are all inside the
// box.
TEST(LayOutText, WrapsAtSpacesInsideTheBoxWidth) {
    // At size 10 every character is 5 wide: a 50-wide box holds 10 characters.
    struct Case {
        const char* text;
        bool wrap;
        std::vector<std::string> lines;
        bool fits;
    } const cases[] = {
        {"short", true, {"short"}, true},
        {"the quick brown fox", true, {"the quick ", "brown fox"}, true},
        {"exactly10c", true, {"exactly10c"}, true},
        {"two  spaces kept", true, {"two  ", "spaces ", "kept"}, true},
        {"a\nb\n\nc", true, {"a", "b", "", "c"}, true},
        {"averyveryverylongword ok", true, {"averyveryv", "erylongwor", "d ok"}, false},
        {"the quick brown fox", false, {"the quick brown fox"}, false},
        {"", true, {""}, true},
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.fontSize = 10;
        style.wrap = c.wrap;
        const TextLayout layout = LayOutText(c.text, style, {50, 100}, METRICS);
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        EXPECT_EQ(layout.fits, c.fits) << c.text;
    }
}

// Each line is aligned by its own width, the block by its height: centred, "ab" starts at (40 -
// 10) / 2 = 15, and the 20-high block starts at 40, which puts the first baseline at 48. At the
// bottom it starts at 80, so the baseline is 88.
TEST(LayOutText, PlacesLinesAndGlyphsByTheAlignment) {
    TextStyle style;
    style.fontSize = 10;
    struct Case {
        Alignment alignment;
        float firstX, firstBaseline;
    } const cases[] = {
        // Two lines ("ab" 10 wide, "abcd" 20 wide) in a 40 x 100 box; lines 10 apart, ascent 8.
        {Alignment::TopLeft, 0, 8},  {Alignment::Top, 15, 8},          {Alignment::TopRight, 30, 8},
        {Alignment::Center, 15, 48}, {Alignment::BottomRight, 30, 88}, {Alignment::BottomLeft, 0, 88},
    };
    for (const auto& c : cases) {
        style.alignment = c.alignment;
        const TextLayout layout = LayOutText("ab\nabcd", style, {40, 100}, METRICS);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.glyphs[0].baseline, c.firstBaseline) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.lines[1].baseline, c.firstBaseline + 10);
        EXPECT_FLOAT_EQ(layout.lines[1].width, 20);
    }
}

// V starts at 5 - 2.5 = 2.5, and the last A a full 5 later at 7.5. The line's width includes the
// kerning: 15 - 2.5 = 12.5.
TEST(LayOutText, KerningMovesThePen) {
    TextStyle style;
    style.fontSize = 10;
    const TextLayout layout = LayOutText("AVA", style, {100, 100}, METRICS);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, 2.5f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 7.5f);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 12.5f);
}

TEST(LayOutText, BestFitShrinksToTheLargestWholeSizeThatFits) {
    TextStyle style;
    style.fontSize = 40;
    style.bestFit = true;
    style.minSize = 4;
    struct Case {
        const char* text;
        glm::vec2 box;
        float size;
        bool fits;
    } const cases[] = {
        {"fits", {200, 100}, 40, true},                   // 4 x 20 = 80 wide at the full size
        {"twelve chars", {60, 15}, 10, true},             // one line of 12 x 5 = 60 at 10
        {"one two three four", {50, 25}, 10, true},       // "one two " / "three four" (50 wide) at 10
        {"nothing fits here at all", {10, 2}, 4, false},  // not even at the minimum
    };
    for (const auto& c : cases) {
        const TextLayout layout = LayOutText(c.text, style, c.box, METRICS);
        EXPECT_FLOAT_EQ(layout.fontSize, c.size) << c.text;
        EXPECT_EQ(layout.fits, c.fits) << c.text;
        // Proves the size is the largest, not just one that fits: one step up, with fitting
        // switched off, must fail. At 11 "twelve chars" is 66 wide, and wrapped it needs 22 of the
        // 15 in height. Rows that stay at the full size or never fit have no such step to test.
        if (c.fits && c.size < style.fontSize) {
            TextStyle larger = style;
            larger.bestFit = false;
            larger.fontSize = c.size + 1;
            EXPECT_FALSE(LayOutText(c.text, larger, c.box, METRICS).fits) << c.text;
        }
    }
}

// The size is capped at MAX_FONT_SIZE, and the layout reports the capped value. Best fit has to
// search down from there, since infinity gives it no usable start, and reaches the same 10 as for
// an ordinary size.
TEST(LayOutText, AnUnboundedSizeIsLaidOutAtTheLargestAndBestFitStillFinds) {
    for (const float size : {1e30f, std::numeric_limits<float>::infinity()}) {
        TextStyle style;
        style.fontSize = size;
        EXPECT_FLOAT_EQ(LayOutText("a", style, {100, 100}, METRICS).fontSize, MAX_FONT_SIZE) << size;
        style.bestFit = true;
        style.minSize = 4;
        const TextLayout fitted = LayOutText("twelve chars", style, {60, 15}, METRICS);
        EXPECT_FLOAT_EQ(fitted.fontSize, 10) << size;
        EXPECT_TRUE(fitted.fits) << size;
    }
}

// Malformed input gives one U+FFFD per rejected byte, so a three-byte surrogate becomes three, and
// decoding carries on with the next byte. When adding rows, note that a \x escape in a literal
// swallows any hex digits that follow it.
TEST(DecodeUtf8, ReadsCodePointsAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string codes;
    } const cases[] = {
        {"Az", U"Az"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x8C\x8A", U"\U0001F30A"},
        {"\xC3", U"\uFFFD"},                                // cut short
        {"\x80x", U"\uFFFDx"},                              // a continuation byte alone
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past the last code point
    };
    for (const auto& c : cases) {
        const std::vector<char32_t> codes = DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(codes.begin(), codes.end()), c.codes);
    }
}

}  // namespace
}  // namespace engine
