#pragma once

#include "engine/render/GlApi.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawCounts.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// Draws the UI over the rendered scene: every enabled canvas (Canvas::All, laid out first) in draw
// order, its images (solid or with a picture, tinted, rounded, filled part way) and texts (glyphs
// from the GlyphCache). Saves the GL state it changes and puts it back afterwards. Needs the GL
// context current for its whole life; main thread only.
class UiRenderer {
public:
    // Turns a sprite's resource path into its pixels; nothing when there is no such picture.
    using SpriteLoader = std::function<std::optional<PixelImage>(const std::string& path)>;

    explicit UiRenderer(GlslDialect dialect);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Where pictures come from; without a loader, images with a sprite draw in their colour alone
    // (one error line per path).
    void SetSpriteLoader(SpriteLoader loader) { _loadSprite = std::move(loader); }

    // Lays out and draws every enabled canvas over a drawable of that size in pixels.
    void Draw(glm::ivec2 drawableSize);

    // Adds one image or text to this frame's batch; Flush draws the batch. A text with a shadow
    // colour of some alpha gets its glyphs first in that colour, moved by its shadow offset.
    void Add(const ImageDraw& image);
    void Add(const TextDraw& text);
    void Flush(glm::ivec2 drawableSize);
    // What the flushes since the last Draw began submitted.
    const DrawCounts& LastDraw() const { return _counts; }

private:
    struct Vertex {
        glm::vec2 position, uv;
        glm::vec4 color, shape, fill;
    };
    struct Run {
        // The program of the least its quads need (see Program): no shape, rounded corners, or a
        // part-way radial fill (the costliest of the shape's maths), each without a texture, with a
        // picture or with glyphs.
        std::size_t program;
        GLuint texture;
        std::size_t first, count;
    };
    struct Sprite {
        GLuint texture = 0;
        glm::vec2 size{0, 0};
    };

    const Sprite* SpriteFor(const std::string& path);
    void AddGlyphs(const TextDraw& text, glm::vec2 offset, const Color& tint);
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
              const glm::vec4& shape, glm::vec2 shapeStep, const glm::vec4& fill, std::int32_t textureMode,
              GLuint texture);

    // The UI's programs by shape and texture, each made when a run first needs it.
    GlProgram& Program(std::size_t index);

    GlslDialect _dialect;
    std::array<std::unique_ptr<GlProgram>, 9> _programs;
    GlyphCache _glyphs;
    GLuint _vertexArray = 0, _buffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::map<std::string, std::optional<Sprite>> _sprites;
    SpriteLoader _loadSprite;
    DrawCounts _counts;
};

}  // namespace engine
