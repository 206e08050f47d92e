#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Polyline.h"
#include "engine/core/World.h"
#include "engine/environment/DirectionalLight.h"
#include "engine/environment/RenderSettings.h"
#include "engine/environment/WaterSurface.h"
#include "engine/render/ImmediateDrawer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneQuery.h"
#include "engine/render/SeaGrid.h"
#include "engine/render/SkyRows.h"
#include "engine/render/WaveShader.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {

// Horizontal distances from the camera, world units, over which the sea turns from its near to its
// far colour, and its waves flatten out: they are gone before the grid's cells outgrow them (the
// reach WaterSurface.h gives designers).
constexpr glm::vec2 SEA_DEPTH_RANGE{8, 60};
constexpr glm::vec2 SEA_WAVE_FADE{35, 65};
// The haze starts here and is whole by this share of the far plane, so that where the view's far
// plane cuts the sea off it has already become the sky's horizon colour.
constexpr float SEA_HAZE_START = 60;
constexpr float SEA_HAZE_END_OF_FAR_PLANE = 0.85f;

glm::vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// The shaders' linear space: a gamma of 2.
glm::vec3 LinearRgb(const Color& color, float intensity = 1) {
    // Negative channels are cut to 0 first, as squaring would turn -0.5 into 0.25. The intensity
    // scales the squared value: a channel of 0.5 at intensity 2 gives 0.5.
    const glm::vec3 rgb = glm::max(Rgb(color), glm::vec3(0));
    return rgb * rgb * intensity;
}

// The unit mesh's scale for a renderer: its size, except that a capsule's unit mesh is already as
// tall as its shape needs.
float HeightOverWidth(const MeshRenderer& renderer) {
    if (renderer.mesh != MeshKind::Capsule) return 1;
    const float width = std::max(std::max(renderer.size.x, renderer.size.z), 1e-6f);
    // Quantised, so that sizes that differ by a hair share one mesh.
    return std::max(1.0f, std::round(renderer.size.y / width * 16) / 16);
}

glm::mat4 ModelMatrix(const MeshRenderer& renderer) {
    glm::vec3 scale = renderer.size;
    // The capsule's mesh already holds the ratio, so only the rest is scaled: height 2.03 with
    // width 1 has ratio 2 and scales by 1.015, which keeps the exact height despite the rounding.
    scale.y /= HeightOverWidth(renderer);
    return glm::scale(renderer.GetTransform().LocalToWorldMatrix(), scale);
}

// The sea's near colour: its water material's, when its object has one showing.
Color NearColor(const WaterSurface& water, std::vector<MeshRenderer*>& scratch) {
    water.GetSceneObject().GetComponents(scratch);
    // The first enabled water renderer on the object wins. DrawView skips such renderers, so they
    // lend the sea their colour without being drawn as meshes.
    for (const MeshRenderer* renderer : scratch)
        if (renderer->material.surface == Surface::Water && renderer->IsActiveAndEnabled())
            return renderer->material.color;
    return water.nearColor;
}

}  // namespace

Renderer::Renderer(GlslDialect dialect)
    : _litProgram(FindShaderSource("mesh"), dialect),
      _unlitProgram(FindShaderSource("mesh_unlit"), dialect),
      _shadowProgram(FindShaderSource("mesh_shadow"), dialect),
      _waterProgram(FindShaderSource("water"), dialect),
      _skyProgram(FindShaderSource("sky"), dialect),
      _colorProgram(FindShaderSource("color"), dialect),
      _ui(dialect) {
    glGenVertexArrays(1, &_emptyVertexArray);
    glGenVertexArrays(1, &_colorVertexArray);
    glGenBuffers(1, &_colorBuffer);
    glBindVertexArray(_colorVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, corner)));
    glBindVertexArray(0);
}

// The GL names can be freed only while their context is current, so the renderer has to go before
// its RenderWindow.
Renderer::~Renderer() {
    glDeleteBuffers(1, &_colorBuffer);
    glDeleteVertexArrays(1, &_colorVertexArray);
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

// Indexing leaves an empty entry for a new key, which is then filled; if building throws, the next
// call tries again. Nothing is evicted here, so a capsule stretched over time adds one mesh for
// each 1/16 step of its ratio.
const GlMesh& Renderer::MeshFor(const MeshKey& key) {
    auto& mesh = _meshes[key];
    if (!mesh) {
        const Mesh unit = MakeUnitMesh(key.kind, key.heightOverWidth);
        mesh = std::make_unique<GlMesh>(key.shading == Shading::Flat ? Flattened(unit) : unit);
    }
    return *mesh;
}

void Renderer::Render(World& world, std::span<const RenderView> views, glm::ivec2 drawableSize) {
    CollectActive(world, _found);
    CollectActive(world, _polylines);
    CollectActive(world, _particleSystems);
    CollectActive(world, _drawers);
    CollectActive(world, _lights);
    CollectActive(world, _seas);
    _lighting = {};
    if (!_lights.empty()) {
        const DirectionalLight& sun = *_lights.front();
        _lighting.towardsLight = -sun.Direction();
        _lighting.light = LinearRgb(sun.color, std::max(0.0f, sun.intensity.Get()));
    }
    _lighting.ambient = LinearRgb(RenderSettings::Current().ambientColor);

    _counts = {};
#if DW_GL_DESKTOP
    // WebGL multisamples whenever its target was made so; there is no switch.
    glEnable(GL_MULTISAMPLE);
#endif
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _depthWritten = false;

    _overlayRoots.clear();
    for (const RenderView& view : views)
        if (view.overlay && view.root) _overlayRoots.push_back(view.root);
    for (const RenderView& view : views)
        if (!view.overlay) DrawView(view, drawableSize);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    _ui.Draw(drawableSize);
    _counts += _ui.LastDraw();
    for (const RenderView& view : views)
        if (view.overlay && view.root) DrawView(view, drawableSize);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

// An overlay view needs a non-null root here, which Render sees to. An ordinary view rejects a
// mesh under any overlay's root.
bool Renderer::Shows(const RenderView& view, const MeshRenderer& renderer) const {
    const Transform& transform = renderer.GetTransform();
    if (view.overlay) return transform.IsChildOf(*view.root);
    for (const Transform* root : _overlayRoots)
        if (transform.IsChildOf(*root)) return false;
    return true;
}

void Renderer::DrawView(const RenderView& view, glm::ivec2 drawableSize) {
    const glm::ivec2 origin{static_cast<int>(view.viewport.x * static_cast<float>(drawableSize.x)),
                            static_cast<int>(view.viewport.y * static_cast<float>(drawableSize.y))};
    const glm::ivec2 size{static_cast<int>(view.viewport.z * static_cast<float>(drawableSize.x)),
                          static_cast<int>(view.viewport.w * static_cast<float>(drawableSize.y))};
    if (size.x <= 0 || size.y <= 0) return;
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    // The frame's first view finds the depth that Render cleared untouched.
    if (_depthWritten) glClear(GL_DEPTH_BUFFER_BIT);
    _depthWritten = true;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const glm::mat4 viewProjection = ClipProjection(view, aspect) * view.worldToCamera;

    _opaque.clear();
    _blended.clear();
    _shadows.clear();
    for (const MeshRenderer* renderer : _found) {
        if (renderer->material.surface == Surface::Water || !Shows(view, *renderer)) continue;
        if (renderer->material.surface == Surface::Shadow) {
            _shadows.push_back(renderer);
            continue;
        }
        const float distance = glm::length(renderer->GetTransform().Position() - view.position);
        if (renderer->material.color.a < 1)
            _blended.push_back({renderer, distance});
        else
            _opaque.push_back({renderer, distance});
    }
    std::sort(_blended.begin(), _blended.end(),
              [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
    // Near to far, so that the depth test spares the pixels hidden behind what is drawn first.
    std::sort(_opaque.begin(), _opaque.end(),
              [](const Draw& a, const Draw& b) { return a.distance < b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind so that cross(b - a, c - a) points outwards; seen from outside that is clockwise
    // on the screen, since neither the view nor the projection mirrors.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (!view.overlay) {
        for (std::size_t sea = 0; sea < _seas.size(); ++sea) DrawWater(sea, viewProjection, view);
        DrawShadows(viewProjection);
    }
    for (const Draw& draw : _opaque) DrawMesh(*draw.renderer, viewProjection);
    if (!view.overlay) DrawSky(view, aspect, origin, size);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Draw& draw : _blended) DrawMesh(*draw.renderer, viewProjection);
    if (!view.overlay) DrawBlendedLayer(viewProjection, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawBlendedLayer(const glm::mat4& viewProjection, const RenderView& view) {
    _batch.Clear();
    for (const Polyline* line : _polylines)
        _batch.AddLine(line->points, line->width, line->color, view.position);
    // The camera's right and up axes in the world: the rows of its rotation.
    const glm::vec3 right{view.worldToCamera[0][0], view.worldToCamera[1][0], view.worldToCamera[2][0]};
    const glm::vec3 up{view.worldToCamera[0][1], view.worldToCamera[1][1], view.worldToCamera[2][1]};
    for (const ParticleSystem* system : _particleSystems)
        for (const Particle& particle : system->Particles())
            _batch.AddBillboard(particle.position, particle.size, particle.color, right, up);
    for (ImmediateDrawer* drawer : _drawers) {
        ImmediateCommand command(_batch, view);
        try {
            drawer->Draw(view, command);
        } catch (const std::exception& failure) {
            support::PlatformLog::Error(fmt::format("Immediate drawing of '{}' failed: {}",
                                                    drawer->GetSceneObject().Name(), failure.what()));
        }
    }
    if (_batch.Vertices().empty()) return;
    glDisable(GL_CULL_FACE);
    _colorProgram.Use();
    glUniformMatrix4fv(_colorProgram.Uniform("u_viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glBindVertexArray(_colorVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batch.Vertices().size() * sizeof(ColorVertex)),
                 _batch.Vertices().data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_batch.Vertices().size()));
    _counts.Add(static_cast<std::int64_t>(_batch.Vertices().size() / 3));
    glEnable(GL_CULL_FACE);
}

void Renderer::DrawSky(const RenderView& view, float aspect, glm::ivec2 origin, glm::ivec2 size) {
    // Below the far edge of the highest sea every pixel is sea already: the sky's pixels there would
    // all fail the depth test, so only the rows above it are drawn.
    std::optional<float> seaEdge;
    for (const WaterSurface* sea : _seas) {
        const std::optional<float> edge = SeaFarEdgeY(view, aspect, sea->GetTransform().Position().y);
        if (!edge) {
            seaEdge.reset();
            break;
        }
        seaEdge = seaEdge ? std::max(*seaEdge, *edge) : *edge;
    }
    // The sky's rows, from the bottom, in device coordinates.
    glm::vec2 rows{-1, 1};
    if (seaEdge && std::isfinite(*seaEdge)) {
        // A couple of rows of margin for the rasteriser's rounding at the edge.
        constexpr int MARGIN_ROWS = 2;
        // A view looking nearly straight down or up puts the edge far off the viewport.
        const float row =
            std::clamp((*seaEdge + 1) / 2 * static_cast<float>(size.y), 0.0f, static_cast<float>(size.y));
        const int from = std::max(static_cast<int>(std::floor(row)) - MARGIN_ROWS, 0);
        if (from >= size.y) return;
        glScissor(origin.x, origin.y + from, size.x, size.y - from);
        rows.x = static_cast<float>(from) / static_cast<float>(size.y) * 2 - 1;
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _skyProgram.Use();
    // The camera's axes in the world (the rows of its rotation), scaled to the screen's half extents
    // at unit distance.
    const glm::mat4& toCamera = view.worldToCamera;
    const float halfHeight = std::tan(glm::radians(view.verticalFov) / 2);
    const glm::vec3 right = glm::vec3(toCamera[0][0], toCamera[1][0], toCamera[2][0]) * halfHeight * aspect;
    const glm::vec3 up = glm::vec3(toCamera[0][1], toCamera[1][1], toCamera[2][1]) * halfHeight;
    const glm::vec3 forward{toCamera[0][2], toCamera[1][2], toCamera[2][2]};
    glUniform3fv(_skyProgram.Uniform("u_rayRight"), 1, glm::value_ptr(right));
    glUniform3fv(_skyProgram.Uniform("u_rayUp"), 1, glm::value_ptr(up));
    glUniform3fv(_skyProgram.Uniform("u_rayForward"), 1, glm::value_ptr(forward));
    const SkyGradient& sky = RenderSettings::Current().sky;
    glUniform3fv(_skyProgram.Uniform("u_topColor"), 1, glm::value_ptr(Rgb(sky.top)));
    glUniform3fv(_skyProgram.Uniform("u_horizonColor"), 1, glm::value_ptr(Rgb(sky.horizon)));
    glUniform3fv(_skyProgram.Uniform("u_bottomColor"), 1, glm::value_ptr(Rgb(sky.bottom)));
    glUniform1f(_skyProgram.Uniform("u_topElevation"), sky.UsableTopElevation());
    glUniform2fv(_skyProgram.Uniform("u_rows"), 1, glm::value_ptr(rows));
    // Fine enough that the elevation, interpolated across a cell, is off by far less than a shade.
    constexpr glm::ivec2 SKY_GRID{8, 16};
    glUniform2i(_skyProgram.Uniform("u_grid"), SKY_GRID.x, SKY_GRID.y);
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, SKY_GRID.x * SKY_GRID.y * 6);
    _counts.Add(SKY_GRID.x * SKY_GRID.y * 2);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glScissor(origin.x, origin.y, size.x, size.y);
}

void Renderer::DrawShadows(const glm::mat4& viewProjection) {
    if (_shadows.empty()) return;
    // Over the sea whatever its waves do, so no depth test; and no depth written, so that what
    // stands on the shadow draws over it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const MeshRenderer* shadow : _shadows) DrawMesh(*shadow, viewProjection);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void Renderer::DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection) {
    const glm::mat4 model = ModelMatrix(renderer);
    const Material& material = renderer.material;
    GlProgram& program = material.surface == Surface::Lit      ? _litProgram
                         : material.surface == Surface::Shadow ? _shadowProgram
                                                               : _unlitProgram;
    program.Use();
    glUniformMatrix4fv(program.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4f(program.Uniform("u_color"), material.color.r, material.color.g, material.color.b,
                material.color.a);
    if (&program == &_litProgram) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(program.Uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform3fv(program.Uniform("u_lightDirection"), 1, glm::value_ptr(_lighting.towardsLight));
        glUniform3fv(program.Uniform("u_lightColor"), 1, glm::value_ptr(_lighting.light));
        glUniform3fv(program.Uniform("u_ambientColor"), 1, glm::value_ptr(_lighting.ambient));
    }
    // A flat shape (disc, plane) shows from both sides.
    const bool twoSided = renderer.mesh == MeshKind::Disc || renderer.mesh == MeshKind::Plane;
    if (twoSided) glDisable(GL_CULL_FACE);
    const GlMesh& mesh = MeshFor({renderer.mesh, material.shading, HeightOverWidth(renderer)});
    mesh.Draw();
    _counts.Add(mesh.TriangleCount());
    if (twoSided) glEnable(GL_CULL_FACE);
}

const GlMesh& Renderer::SeaMeshFor(std::size_t sea, const glm::mat4& viewProjection, const RenderView& view) {
    if (_seaMeshes.size() < _seas.size()) _seaMeshes.resize(_seas.size());
    const WaterSurface& water = *_seas[sea];
    SeaMesh& cached = _seaMeshes[sea];
    const glm::vec3 centre = water.GetTransform().Position();
    const float lift = std::abs(water.waveHeight);
    if (cached.mesh && cached.worldToClip == viewProjection && cached.centre == centre && cached.lift == lift)
        return *cached.mesh;
    const std::vector<glm::vec2> footprint = SeaFootprint(viewProjection, centre.y, lift);
    const SeaGridLayout layout;
    const Mesh grid =
        MakeSeaGrid(layout, footprint, {view.position.x, view.position.z}, {centre.x, centre.z}, layout.cell);
    if (cached.mesh)
        cached.mesh->Upload(grid);
    else
        cached.mesh = std::make_unique<GlMesh>(grid);
    cached.worldToClip = viewProjection;
    cached.centre = centre;
    cached.lift = lift;
    return *cached.mesh;
}

void Renderer::DrawWater(std::size_t sea, const glm::mat4& viewProjection, const RenderView& view) {
    const WaterSurface& water = *_seas[sea];
    const GlMesh& grid = SeaMeshFor(sea, viewProjection, view);
    _waterProgram.Use();
    SetWaveUniforms(_waterProgram, water.Uniforms());
    const glm::vec3 centre = water.GetTransform().Position();
    glUniform3fv(_waterProgram.Uniform("u_seaCentre"), 1, glm::value_ptr(centre));
    glUniformMatrix4fv(_waterProgram.Uniform("u_viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(_waterProgram.Uniform("u_cameraPosition"), 1, glm::value_ptr(view.position));
    glUniform3fv(_waterProgram.Uniform("u_lightDirection"), 1, glm::value_ptr(_lighting.towardsLight));
    glUniform3fv(_waterProgram.Uniform("u_lightColor"), 1, glm::value_ptr(_lighting.light));
    glUniform3fv(_waterProgram.Uniform("u_ambientColor"), 1, glm::value_ptr(_lighting.ambient));
    glUniform3fv(_waterProgram.Uniform("u_nearColor"), 1,
                 glm::value_ptr(LinearRgb(NearColor(water, _seaMaterials))));
    glUniform3fv(_waterProgram.Uniform("u_farColor"), 1, glm::value_ptr(LinearRgb(water.farColor)));
    glUniform3fv(_waterProgram.Uniform("u_crestColor"), 1, glm::value_ptr(LinearRgb(water.crestColor)));
    glUniform3fv(_waterProgram.Uniform("u_hazeColor"), 1,
                 glm::value_ptr(LinearRgb(RenderSettings::Current().sky.horizon)));
    glUniform2fv(_waterProgram.Uniform("u_depthRange"), 1, glm::value_ptr(SEA_DEPTH_RANGE));
    glUniform2fv(_waterProgram.Uniform("u_waveFade"), 1, glm::value_ptr(SEA_WAVE_FADE));
    const float hazeEnd = std::max(SEA_HAZE_START + 1, view.farClip * SEA_HAZE_END_OF_FAR_PLANE);
    glUniform2f(_waterProgram.Uniform("u_hazeRange"), SEA_HAZE_START, hazeEnd);
    glDisable(GL_CULL_FACE);
    grid.Draw();
    _counts.Add(grid.TriangleCount());
    glEnable(GL_CULL_FACE);
}

PixelImage Renderer::ReadPixels(glm::ivec2 size) {
    PixelImage image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (std::int32_t y = 0; y < size.y; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)),
            row, image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // The framebuffer's alpha is whatever blending left there; a picture of the screen is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
