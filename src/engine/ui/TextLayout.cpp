/*
 * Decodes UTF-8 into code points, breaks them into lines, then aligns lines and glyphs in the box.
 * LayOutAt does one complete pass at a given size and reports whether the result fits. LayOutText
 * runs it once, or repeatedly for best fit, and keeps the layout of the largest size found to fit,
 * or that of the minimum size.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GlyphMetrics.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Only these two allow a line break, so a no-break space stays part of its word.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Lays out at one size; answers whether it fits the box.
TextLayout LayOutAt(const std::vector<char32_t>& codes, const TextStyle& style, float size, glm::vec2 box,
                    const GlyphMetrics& metrics) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = metrics.LineHeight() * size * style.lineSpacing;
    bool brokeWord = false;

    // Measures a code including its kerning with the one before; a paragraph's first code has
    // none, since a newline precedes it.
    auto advanceOf = [&](std::size_t i) {
        float advance = metrics.Advance(codes[i]) * size;
        if (i > 0 && codes[i - 1] != U'\n') advance += metrics.Kerning(codes[i - 1], codes[i]) * size;
        return advance;
    };
    // Starts a line and places codes [begin, end) on it; the width leaves trailing spaces out.
    auto emitLine = [&](std::size_t begin, std::size_t end) {
        TextLine line;
        line.firstGlyph = layout.glyphs.size();
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            // Kerning moves the glyph towards the one before it on the same line.
            if (i > begin) x += metrics.Kerning(codes[i - 1], codes[i]) * size;
            const float advance = metrics.Advance(codes[i]) * size;
            layout.glyphs.push_back({codes[i], x, 0, advance});
            x += advance;
            // Trailing spaces still become glyphs but do not widen the line, so they neither shift
            // its alignment nor make it too wide.
            if (!IsSpace(codes[i])) line.width = x;
        }
        line.glyphCount = end - begin;
        layout.lines.push_back(line);
    };

    std::size_t paragraph = 0;
    // The bound is inclusive so that empty text gives one empty line and "a\n" gives two.
    while (paragraph <= codes.size()) {
        std::size_t paragraphEnd = paragraph;
        while (paragraphEnd < codes.size() && codes[paragraphEnd] != U'\n') ++paragraphEnd;
        std::size_t lineStart = paragraph;
        if (!style.wrap) {
            emitLine(lineStart, paragraphEnd);
        } else {
            // Greedy: take words while the line's width without trailing spaces stays inside.
            float width = 0, pending = 0;  // the line's width up to its last word; spaces since
            bool hasWord = false;
            std::size_t i = lineStart;
            while (i < paragraphEnd) {
                if (IsSpace(codes[i])) {
                    pending += advanceOf(i++);
                    continue;
                }
                std::size_t wordEnd = i;
                float word = 0;
                while (wordEnd < paragraphEnd && !IsSpace(codes[wordEnd])) word += advanceOf(wordEnd++);
                // In a box 100 wide, width 60, pending 10 and a word of 40 make 110, so the line
                // ends before the word and takes the spaces with it. Leading spaces alone do not
                // cause this break, because hasWord is still false.
                if (hasWord && width + pending + word > box.x) {
                    emitLine(lineStart, i);
                    lineStart = i;
                    width = pending = 0;
                }
                // Tested again after a possible break, as the word may be too wide even for a
                // fresh line.
                if (width + pending + word > box.x) {
                    // A word longer than a whole line: break it between characters.
                    brokeWord = true;
                    float run = width + pending;
                    for (std::size_t k = i; k < wordEnd; ++k) {
                        const float advance = advanceOf(k);
                        // Requiring k > lineStart puts at least one code on each line, even in a
                        // box of zero width. Five characters of 20 in a box of 50 split into 2, 2
                        // and 1.
                        if (k > lineStart && run + advance > box.x) {
                            emitLine(lineStart, k);
                            lineStart = k;
                            run = 0;
                        }
                        run += advance;
                    }
                    // The rest of the broken word stays on the open line, and following words may
                    // join it.
                    width = run;
                } else {
                    width += pending + word;
                }
                hasWord = true;
                pending = 0;
                i = wordEnd;
            }
            // Emits what is left, including the single empty line of an empty paragraph.
            emitLine(lineStart, paragraphEnd);
        }
        paragraph = paragraphEnd + 1;
    }

    // Place lines and glyphs by the alignment.
    const glm::vec2 align = AlignmentFractions(style.alignment);
    const float height = layout.lineHeight * static_cast<float>(layout.lines.size());
    // At fraction 0.5, text 60 high in a box of 100 starts at 20; text 140 high starts at -20 and
    // overflows equally at both ends.
    const float top = (box.y - height) * align.y;
    float widest = 0;
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        TextLine& line = layout.lines[n];
        widest = std::max(widest, line.width);
        line.baseline = top + layout.lineHeight * static_cast<float>(n) + metrics.Ascent() * size;
        const float shift = (box.x - line.width) * align.x;
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            layout.glyphs[g].x += shift;
            layout.glyphs[g].baseline = line.baseline;
        }
    }
    // A broken word counts as not fitting, so best fit prefers a smaller size to splitting words.
    layout.fits = !brokeWord && widest <= box.x && height <= box.y;
    return layout;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Keeps the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC
        // grows from 0x2 to 0x82 to 0x20AC.
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // Checking the length first keeps the loop below from reading past the end of the text.
        bool good = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        good = good && code >= SMALLEST[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        codes.push_back(good ? code : REPLACEMENT);
        // After a bad sequence only one byte is skipped, so a valid character starting at the next
        // byte is not lost.
        i += good ? length : 1;
    }
    return codes;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box,
                      const GlyphMetrics& metrics) {
    const std::vector<char32_t> codes = DecodeUtf8(text);
    // NaN is caught first because std::clamp would pass it through.
    const float largest = std::isnan(style.fontSize) ? 0.0f : std::clamp(style.fontSize, 0.0f, MAX_FONT_SIZE);
    if (!style.bestFit) return LayOutAt(codes, style, largest, box, metrics);
    TextLayout best = LayOutAt(codes, style, largest, box, metrics);
    if (best.fits) return best;
    // Fitting only gets easier as the size shrinks: take the minimum when even it does not fit,
    // else search the whole sizes above it for the largest that fits.
    const float minimum = std::isnan(style.minSize) ? 0.0f : std::clamp(style.minSize, 0.0f, largest);
    best = LayOutAt(codes, style, minimum, box, metrics);
    if (!best.fits) return best;
    // With sizes 10 to 40 this searches 10..39, since 40 has already failed. A fractional maximum
    // such as 40.5 still lets 40 be tried.
    auto low = static_cast<long>(std::ceil(minimum)), high = static_cast<long>(std::ceil(largest)) - 1;
    while (low <= high) {
        const long middle = low + (high - low) / 2;
        TextLayout trial = LayOutAt(codes, style, static_cast<float>(middle), box, metrics);
        if (trial.fits) {
            // Later trials are larger than this one, so the last fit stored is the largest found;
            // if none fits, the minimum's layout stays.
            best = std::move(trial);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace engine
