#pragma once

#include "engine/render/GlApi.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <glm/vec2.hpp>

#include "engine/ui/Fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Glyphs rasterised by SDL2_ttf from the UI's font files into one single-channel atlas texture,
// each (face, pixel size, code point) once. When the atlas is full it starts afresh, so a frame
// with more distinct glyphs than fit still draws (with more uploads). Needs the GL context current
// for its whole life; main thread only.
class GlyphCache {
public:
    static constexpr std::int32_t ATLAS_SIZE = 1024;

    struct Glyph {
        // Where the glyph's picture lies relative to the pen on the baseline, and its size, pixels.
        glm::vec2 offset{0, 0}, size{0, 0};
        // Its place in the atlas, texture coordinates.
        glm::vec2 uvMin{0, 0}, uvMax{0, 0};
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph, rasterised on first use; nothing for one the font cannot draw (or a font that does
    // not open, logged once). Pixel sizes are rounded to whole pixels, at least 1.
    std::optional<Glyph> Find(FontFace face, float pixelSize, char32_t codePoint);
    GLuint Texture() const { return _texture; }
    // Times the atlas was full and started afresh; for tests and logs.
    std::int32_t Resets() const { return _resets; }

private:
    using Key = std::tuple<FontFace, std::int32_t, char32_t>;
    TTF_Font* Font(FontFace face, std::int32_t pixels);
    void Reset();

    GLuint _texture = 0;
    std::map<std::pair<FontFace, std::int32_t>, TTF_Font*> _fonts;
    std::map<Key, std::optional<Glyph>> _glyphs;
    std::int32_t _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::int32_t _resets = 0;
    bool _ttfStarted = false;
};

}  // namespace engine
