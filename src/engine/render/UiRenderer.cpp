/*
 * Turns the UI's images and texts into one batch of coloured, textured triangles and draws it with
 * as few program and texture changes as the painting order allows. Draw lays out the canvases and
 * feeds their graphics to Add, which reduces them to calls of Quad. Quad appends vertices to a
 * shared list and either extends the last run or opens a new one. Flush then uploads the whole
 * list once and draws the runs in the order they were added, so later graphics cover earlier ones.
 * Textures and programs are made on first need and kept until the renderer is destroyed.
 */
#include "engine/render/UiRenderer.h"

#include <array>
#include <bitset>
#include <cmath>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/GlState.h"
#include "engine/ui/Canvas.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {

// The value is the column in PROGRAM_NAMES, so the numbers must follow the order of the names
// there.
enum TextureMode : std::int32_t { NO_TEXTURE = 0, RGBA_TEXTURE = 1, COVERAGE_TEXTURE = 2 };
// The value is the row in PROGRAM_NAMES, three names to a row: a rounded quad with a picture is 1
// * 3 + 1 = 4, "ui_rounded_picture".
enum QuadShape : std::int32_t { PLAIN = 0, ROUNDED = 1, RADIAL = 2 };

// By shape, then by texture mode.
// clang-format off
constexpr std::array<std::string_view, 9> PROGRAM_NAMES{
    "ui_plain",   "ui_plain_picture",   "ui_plain_glyphs",
    "ui_rounded", "ui_rounded_picture", "ui_rounded_glyphs",
    "ui_radial",  "ui_radial_picture",  "ui_radial_glyphs"};
// clang-format on

glm::vec4 Rgba(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// The vertex array remembers the attribute layout together with the buffer it reads from, so Flush
// can restore all of it with one bind.
UiRenderer::UiRenderer(GlslDialect dialect) : _dialect(dialect) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const std::size_t offsets[] = {offsetof(Vertex, position), offsetof(Vertex, uv), offsetof(Vertex, color),
                                   offsetof(Vertex, shape), offsetof(Vertex, fill)};
    const GLint sizes[] = {2, 2, 4, 4, 4};
    // Attribute locations 0 to 4 follow the order of offsets and sizes. A field added to Vertex
    // needs an entry in both arrays, a higher loop bound and a matching input in the shaders.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsets[i]));
    }
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    // An entry without a value records a picture that could not be loaded and owns no texture.
    for (auto& [path, sprite] : _sprites)
        if (sprite) glDeleteTextures(1, &sprite->texture);
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Gives the cached texture for a path, loading it on the first request, or null when there is no
// picture. The pointer leads into a std::map node, so loading further sprites leaves it valid.
const UiRenderer::Sprite* UiRenderer::SpriteFor(const std::string& path) {
    if (const auto it = _sprites.find(path); it != _sprites.end()) return it->second ? &*it->second : nullptr;
    std::optional<PixelImage> pixels = _loadSprite ? _loadSprite(path) : std::nullopt;
    if (!pixels) {
        support::PlatformLog::Error(
            fmt::format("UI image '{}' has no picture to show; drawn in its colour", path));
        // The failure is stored too, so that later frames neither call the loader nor log again
        // for this path.
        _sprites[path] = std::nullopt;
        return nullptr;
    }
    Sprite sprite;
    sprite.size = {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    glGenTextures(1, &sprite.texture);
    glBindTexture(GL_TEXTURE_2D, sprite.texture);
    // Rows are read as tightly packed, whatever alignment was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->rgba.data());
    // One level is uploaded, without mipmaps. GL's default minifying filter expects mipmaps and
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from blending the opposite edge into the picture's border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &*(_sprites[path] = sprite);
}

void UiRenderer::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                      const glm::vec4& shape, glm::vec2 shapeStep, const glm::vec4& fill,
                      std::int32_t textureMode, GLuint texture) {
    // A radial fill that goes all the way round leaves the quad whole, as no fill does.
    const bool radial = fill.y > 0.5f && std::abs(fill.w) < 360;
    // Picks the cheapest program that can draw the quad, a partial radial fill taking precedence
    // over rounded corners. An untextured image with corner radius 75 and a sweep of 180 degrees
    // gets 2 * 3 + 0 = 6; at 360 degrees it gets 1 * 3 + 0 = 3.
    const QuadShape needs = radial ? RADIAL : fill.x > 0 ? ROUNDED : PLAIN;
    const auto program = static_cast<std::size_t>(needs * 3 + textureMode);
    // Compares with the last run alone: joining an earlier run that matches would change what
    // covers what.
    if (_runs.empty() || _runs.back().program != program || _runs.back().texture != texture)
        _runs.push_back({program, texture, _vertices.size(), 0});
    // shape.xy is the offset from the shape's centre at `min`; it grows by shapeStep across the quad.
    const glm::vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2 corner : corners) {
        const glm::vec2 at = min + (max - min) * corner;
        const glm::vec2 uv = uvMin + (uvMax - uvMin) * corner;
        // The half size in shape.zw is the same at all corners while the offset varies. A fully
        // visible 200 by 100 image runs from (-100, -50) to (100, 50).
        _vertices.push_back({at, uv, color, {glm::vec2(shape) + shapeStep * corner, shape.z, shape.w}, fill});
    }
    _runs.back().count += 6;
}

void UiRenderer::Add(const ImageDraw& image) {
    const Sprite* sprite = image.sprite.empty() ? nullptr : SpriteFor(image.sprite);
    const ScreenRect& whole = image.rect;
    const ScreenRect& visible = image.fill.visible;
    if (visible.width <= 0 || visible.height <= 0) return;
    // The offset is measured from the centre of the whole rectangle, not of its visible part, so
    // rounded corners stay where they belong while a fill cuts the image short.
    const glm::vec2 centre = whole.Center(), half{whole.width / 2, whole.height / 2};
    const glm::vec4 shape{visible.Min() - centre, half};
    const bool radial = image.fillMethod == FillMethod::Radial;
    const glm::vec4 fill{image.cornerRadius, radial ? 1.0f : 0.0f, image.fill.startDegrees,
                         image.fill.sweepDegrees};
    Quad(visible.Min(), visible.Max(), image.fill.uvMin, image.fill.uvMax, Rgba(image.color), shape,
         visible.Max() - visible.Min(), fill, sprite ? RGBA_TEXTURE : NO_TEXTURE,
         sprite ? sprite->texture : 0);
}

void UiRenderer::Add(const TextDraw& text) {
    // The shadow goes first so that the glyphs cover it where they overlap.
    if (text.shadowColor.a > 0) AddGlyphs(text, text.shadowOffset, text.shadowColor);
    AddGlyphs(text, {0, 0}, text.color);
}

void UiRenderer::AddGlyphs(const TextDraw& text, glm::vec2 offset, const Color& tint) {
    const glm::vec4 color = Rgba(tint);
    for (const GlyphDraw& glyph : text.glyphs) {
        const auto found = _glyphs.Find(text.face, text.pixelSize, glyph.codePoint);
        // Glyphs without ink, such as a space, add no quad.
        if (!found || found->size.x <= 0) continue;
        const glm::vec2 min = glyph.pen + offset + found->offset;
        // A zero radius and no radial flag select the plain shape, so glyphs use program 0 * 3 + 2
        // = 2.
        Quad(min, min + found->size, found->uvMin, found->uvMax, color, {0, 0, 1, 1}, {0, 0}, {0, 0, 0, 0},
             COVERAGE_TEXTURE, _glyphs.Texture());
    }
}

void UiRenderer::Draw(glm::ivec2 drawableSize) {
    // Reset here rather than in Flush, so that further flushes in the same frame add to the
    // counts.
    _counts = {};
    Canvas::LayoutAll();
    for (Canvas* canvas : Canvas::All()) {
        for (Graphic* graphic : canvas->DrawList()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
                // The picture is loaded before GetDraw is called because that takes the picture's
                // size.
                const Sprite* sprite = image->sprite ? SpriteFor(image->sprite.Path()) : nullptr;
                Add(image->GetDraw(sprite ? std::optional(sprite->size) : std::nullopt));
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                Add(text->GetDraw());
            }
        }
    }
    Flush(drawableSize);
}

GlProgram& UiRenderer::Program(std::size_t index) {
    std::unique_ptr<GlProgram>& program = _programs.at(index);
    if (!program) program = std::make_unique<GlProgram>(FindShaderSource(PROGRAM_NAMES.at(index)), _dialect);
    return *program;
}

void UiRenderer::Flush(glm::ivec2 drawableSize) {
    if (_vertices.empty()) {
        _runs.clear();
        return;
    }
    const GlStateScope saved;
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is weighted by the source's alpha, but alpha itself is added unweighted so that an
    // opaque target stays opaque: 0.5 + 1 * (1 - 0.5) = 1, where weighting it as well would give
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    // Each program's uniforms are the same for every run of this flush.
    std::bitset<PROGRAM_NAMES.size()> prepared;
    for (const Run& run : _runs) {
        GlProgram& program = Program(run.program);
        program.Use();
        // glUniform calls act on the program in use, so this must follow Use.
        if (!prepared.test(run.program)) {
            glUniform2f(program.Uniform("u_screenSize"), static_cast<float>(drawableSize.x),
                        static_cast<float>(drawableSize.y));
            glUniform1i(program.Uniform("u_texture"), 0);
            prepared.set(run.program);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        // Three vertices make a triangle: a run of two quads has 12 vertices and counts as 4.
        _counts.Add(static_cast<std::int64_t>(run.count / 3));
    }
    _vertices.clear();
    _runs.clear();
}

}  // namespace engine
