/*
 * Turns code points into places in a texture atlas. Find looks in the glyph map first; on a miss
 * it gets the font from Font, rasterises the glyph, packs it on the current shelf, uploads its
 * alpha and stores the result. Shelves fill left to right and top to bottom, and when there is no
 * room below, Reset starts again at the corner. Failures are stored as empty results, so they are
 * not retried before a Reset.
 */
#include "engine/render/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {

namespace {
// Free texels to the right of and below each glyph, so that linear filtering at its edge does not
// blend in a neighbour.
constexpr std::int32_t PADDING = 1;
}

GlyphCache::GlyphCache() {
    // SDL2_ttf stays initialised for the rest of the process: the UI layer's metrics cache holds
    // fonts of its own until exit, and quitting here would free them under it.
    _ttfStarted = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (!_ttfStarted)
        support::PlatformLog::Error(fmt::format("Text cannot be drawn: SDL2_ttf: {}", TTF_GetError()));
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    // The texture has a single level; GL's default minifying filter expects mipmaps and would
    // leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphCache::~GlyphCache() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    glDeleteTextures(1, &_texture);
}

TTF_Font* GlyphCache::Font(FontFace face, std::int32_t pixels) {
    const auto key = std::pair(face, pixels);
    if (const auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = _ttfStarted ? TTF_OpenFont(Fonts::PathOf(face).c_str(), pixels) : nullptr;
    if (!font && _ttfStarted)
        support::PlatformLog::Error(
            fmt::format("Font '{}' cannot be opened: {}", Fonts::PathOf(face), TTF_GetError()));
    // Unhinted, as the layout measured it, so that glyphs sit where the layout put them.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    // A failed font is stored as null, so it is neither opened nor logged again for this face and
    // size.
    _fonts[key] = font;
    return font;
}

// Forgets where glyphs lie but keeps the texture and the open fonts. New uploads overwrite the old
// pixels, so Glyph values returned earlier no longer hold.
void GlyphCache::Reset() {
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_resets;
}

std::optional<GlyphCache::Glyph> GlyphCache::Find(FontFace face, float pixelSize, char32_t codePoint) {
    // Rounding before the key is built lets 11.8 and 12.4 share one entry; 0.2 rounds to 0 and is
    // raised to 1.
    const std::int32_t pixels = std::max(1, static_cast<std::int32_t>(std::lround(pixelSize)));
    const Key key{face, pixels, codePoint};
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    TTF_Font* font = Font(face, pixels);
    if (!font || !TTF_GlyphIsProvided32(font, codePoint)) return _glyphs[key] = std::nullopt;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return _glyphs[key] = std::nullopt;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return _glyphs[key] = std::nullopt;
    const std::int32_t width = surface->w, height = surface->h;
    // Refusing a glyph larger than the whole atlas guarantees that any other fits once Reset has
    // emptied the shelves.
    if (width + PADDING > ATLAS_SIZE || height + PADDING > ATLAS_SIZE) {
        SDL_FreeSurface(surface);
        return _glyphs[key] = std::nullopt;
    }
    // With _shelfX at 1000 and a glyph 30 wide, 1000 + 30 + 1 exceeds 1024, so a new shelf opens;
    // if the last was 20 high, _shelfY moves down by 21.
    if (_shelfX + width + PADDING > ATLAS_SIZE) {
        _shelfX = 0;
        _shelfY += _shelfHeight + PADDING;
        _shelfHeight = 0;
    }
    if (_shelfY + height + PADDING > ATLAS_SIZE) Reset();
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(surface);
    for (std::int32_t y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which can exceed width * 4. RGBA32 puts alpha in the fourth
        // byte on any byte order, and the glyph's coverage is there.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (std::int32_t x = 0; x < width; ++x)
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Coverage rows are packed to the byte; GL's default alignment of 4 would misread widths not
    // divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
    Glyph glyph;
    // The rendered surface spans the font's whole line height from the pen, its top at the ascent.
    glyph.offset = {0, -static_cast<float>(TTF_FontAscent(font))};
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.uvMin = glm::vec2(_shelfX, _shelfY) / static_cast<float>(ATLAS_SIZE);
    glyph.uvMax = glm::vec2(_shelfX + width, _shelfY + height) / static_cast<float>(ATLAS_SIZE);
    _shelfX += width + PADDING;
    _shelfHeight = std::max(_shelfHeight, height);
    return _glyphs[key] = glyph;
}

}  // namespace engine
