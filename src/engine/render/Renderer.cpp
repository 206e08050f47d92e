#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>
#include <glm/mat3x3.hpp>

#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Polyline.h"
#include "engine/core/World.h"
#include "engine/render/ImmediateDrawer.h"
#include "engine/render/MeshRenderer.h"
#include "support/log/PlatformLog.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SceneQuery.h"

namespace engine {

namespace {

// The sea's grid: fine near its centre, much coarser towards its rim, where the camera sees it from
// afar, so that one grid reaches the horizon.
constexpr std::int32_t WATER_CELLS = 96;

Mesh MakeWaterGrid() {
    Mesh grid = MakePlaneGrid(WATER_CELLS, WATER_CELLS);
    for (MeshVertex& vertex : grid.vertices) {
        for (float* axis : {&vertex.position.x, &vertex.position.z}) {
            const float twice = *axis * 2;
            *axis = 0.5f * twice * (0.08f + 0.92f * twice * twice);
        }
    }
    return grid;
}

glm::vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// The shaders' linear space: a gamma of 2.
glm::vec3 LinearRgb(const Color& color, float intensity = 1) {
    const glm::vec3 rgb = glm::max(Rgb(color), glm::vec3(0));
    return rgb * rgb * intensity;
}

glm::vec3 TowardsLight(const SceneLook& look) {
    const float length = glm::length(look.lightDirection);
    return length > 0 ? -look.lightDirection / length : glm::vec3(0, 1, 0);
}

// The unit mesh's scale for a renderer: its size, except that a capsule's unit mesh is already as
// tall as its shape needs.
MeshKind Kind(const MeshRenderer& renderer) {
    return renderer.material.surface == Surface::Water ? MeshKind::Plane : renderer.mesh;
}

float HeightOverWidth(const MeshRenderer& renderer) {
    if (Kind(renderer) != MeshKind::Capsule) return 1;
    const float width = std::max(std::max(renderer.size.x, renderer.size.z), 1e-6f);
    // Quantised, so that sizes that differ by a hair share one mesh.
    return std::max(1.0f, std::round(renderer.size.y / width * 16) / 16);
}

glm::mat4 ModelMatrix(const MeshRenderer& renderer) {
    glm::vec3 scale = renderer.size;
    scale.y /= HeightOverWidth(renderer);
    return glm::scale(renderer.GetTransform().LocalToWorldMatrix(), scale);
}

}  // namespace

Renderer::Renderer(GlslDialect dialect)
    : _meshProgram(FindShaderSource("mesh"), dialect),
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
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, corner)));
    glBindVertexArray(0);
    _waterGrid = std::make_unique<GlMesh>(MakeWaterGrid());
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_colorBuffer);
    glDeleteVertexArrays(1, &_colorVertexArray);
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

const GlMesh& Renderer::MeshFor(const MeshKey& key) {
    auto& mesh = _meshes[key];
    if (!mesh) {
        const Mesh unit = MakeUnitMesh(key.kind, key.heightOverWidth);
        mesh = std::make_unique<GlMesh>(key.shading == Shading::Flat ? Flattened(unit) : unit);
    }
    return *mesh;
}

void Renderer::Render(World& world, std::span<const RenderView> views, glm::ivec2 drawableSize,
                      const SceneLook& look) {
    CollectActive(world, _found);
    CollectActive(world, _polylines);
    CollectActive(world, _particleSystems);
    CollectActive(world, _drawers);
    const auto time = static_cast<float>(world.GetTime().GameTime());

    glEnable(GL_MULTISAMPLE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const RenderView& view : views) {
        const glm::ivec2 origin{static_cast<int>(view.viewport.x * static_cast<float>(drawableSize.x)),
                                static_cast<int>(view.viewport.y * static_cast<float>(drawableSize.y))};
        const glm::ivec2 size{static_cast<int>(view.viewport.z * static_cast<float>(drawableSize.x)),
                              static_cast<int>(view.viewport.w * static_cast<float>(drawableSize.y))};
        if (size.x <= 0 || size.y <= 0) continue;
        glViewport(origin.x, origin.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        const glm::mat4 viewProjection =
            ClipProjection(view, static_cast<float>(size.x) / static_cast<float>(size.y)) * view.worldToCamera;

        _opaque.clear();
        _water.clear();
        _blended.clear();
        for (const MeshRenderer* renderer : _found) {
            const float distance = glm::length(renderer->GetTransform().Position() - view.position);
            if (renderer->material.surface == Surface::Water)
                _water.push_back({renderer, distance});
            else if (renderer->material.color.a < 1)
                _blended.push_back({renderer, distance});
            else
                _opaque.push_back({renderer, distance});
        }
        std::sort(_blended.begin(), _blended.end(), [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
        // Near to far, so that the depth test spares the pixels hidden behind what is drawn first.
        std::sort(_opaque.begin(), _opaque.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Meshes wind so that cross(b - a, c - a) points outwards; seen from outside that is clockwise
        // on the screen, since neither the view nor the projection mirrors.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        for (const Draw& draw : _opaque) DrawMesh(*draw.renderer, viewProjection, look);
        for (const Draw& draw : _water) DrawWater(*draw.renderer, viewProjection, view, look, time);
        DrawSky(view, static_cast<float>(size.x) / static_cast<float>(size.y), look);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Draw& draw : _blended) DrawMesh(*draw.renderer, viewProjection, look);
        DrawBlendedLayer(viewProjection, view);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    _ui.Draw(drawableSize);
}

void Renderer::DrawBlendedLayer(const glm::mat4& viewProjection, const RenderView& view) {
    _batch.Clear();
    for (const Polyline* line : _polylines) _batch.AddLine(line->points, line->width, line->color, view.position);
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
    glUniformMatrix4fv(_colorProgram.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(_colorVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batch.Vertices().size() * sizeof(ColorVertex)),
                 _batch.Vertices().data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_batch.Vertices().size()));
    glEnable(GL_CULL_FACE);
}

void Renderer::DrawSky(const RenderView& view, float aspect, const SceneLook& look) {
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
    glUniform3fv(_skyProgram.Uniform("u_topColor"), 1, glm::value_ptr(Rgb(look.skyTop)));
    glUniform3fv(_skyProgram.Uniform("u_horizonColor"), 1, glm::value_ptr(Rgb(look.skyHorizon)));
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void Renderer::DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection, const SceneLook& look) {
    const glm::mat4 model = ModelMatrix(renderer);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Material& material = renderer.material;
    _meshProgram.Use();
    glUniformMatrix4fv(_meshProgram.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(_meshProgram.Uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniformMatrix4fv(_meshProgram.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4f(_meshProgram.Uniform("u_color"), material.color.r, material.color.g, material.color.b,
                material.color.a);
    glUniform1i(_meshProgram.Uniform("u_lit"), material.surface == Surface::Lit ? 1 : 0);
    glUniform3fv(_meshProgram.Uniform("u_lightDirection"), 1, glm::value_ptr(TowardsLight(look)));
    glUniform3fv(_meshProgram.Uniform("u_lightColor"), 1,
                 glm::value_ptr(LinearRgb(look.lightColor, look.lightIntensity)));
    glUniform3fv(_meshProgram.Uniform("u_ambientColor"), 1,
                 glm::value_ptr(LinearRgb(look.ambientColor, look.ambientIntensity)));
    // A flat shape (disc, plane) shows from both sides.
    const bool twoSided = renderer.mesh == MeshKind::Disc || renderer.mesh == MeshKind::Plane;
    if (twoSided) glDisable(GL_CULL_FACE);
    MeshFor({renderer.mesh, material.shading, HeightOverWidth(renderer)}).Draw();
    if (twoSided) glEnable(GL_CULL_FACE);
}

void Renderer::DrawWater(const MeshRenderer& renderer, const glm::mat4& viewProjection, const RenderView& view,
                         const SceneLook& look, float time) {
    glm::vec4 waves[SceneLook::MAX_WAVES]{};
    float speeds[SceneLook::MAX_WAVES]{};
    float amplitude = 0;
    const std::size_t count = std::min(look.waveCount, SceneLook::MAX_WAVES);
    for (std::size_t i = 0; i < count; ++i) {
        const Wave& wave = look.waves[i];
        const float length = glm::length(wave.direction);
        const glm::vec2 direction = length > 0 ? wave.direction / length : glm::vec2(1, 0);
        waves[i] = {direction, wave.amplitude, std::max(wave.wavelength, 1e-3f)};
        speeds[i] = wave.speed;
        amplitude += std::abs(wave.amplitude);
    }
    const glm::mat4 model = ModelMatrix(renderer);
    _waterProgram.Use();
    glUniformMatrix4fv(_waterProgram.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(_waterProgram.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4fv(_waterProgram.Uniform("u_waves"), SceneLook::MAX_WAVES, glm::value_ptr(waves[0]));
    glUniform1fv(_waterProgram.Uniform("u_waveSpeeds"), SceneLook::MAX_WAVES, speeds);
    glUniform1i(_waterProgram.Uniform("u_waveCount"), static_cast<GLint>(count));
    glUniform1f(_waterProgram.Uniform("u_time"), time);
    glUniform1f(_waterProgram.Uniform("u_amplitude"), amplitude);
    glUniform3fv(_waterProgram.Uniform("u_cameraPosition"), 1, glm::value_ptr(view.position));
    glUniform3fv(_waterProgram.Uniform("u_lightDirection"), 1, glm::value_ptr(TowardsLight(look)));
    glUniform3fv(_waterProgram.Uniform("u_lightColor"), 1,
                 glm::value_ptr(LinearRgb(look.lightColor, look.lightIntensity)));
    glUniform3fv(_waterProgram.Uniform("u_ambientColor"), 1,
                 glm::value_ptr(LinearRgb(look.ambientColor, look.ambientIntensity)));
    glUniform3fv(_waterProgram.Uniform("u_nearColor"), 1, glm::value_ptr(LinearRgb(look.seaNear)));
    glUniform3fv(_waterProgram.Uniform("u_farColor"), 1, glm::value_ptr(LinearRgb(look.seaFar)));
    glUniform3fv(_waterProgram.Uniform("u_crestColor"), 1, glm::value_ptr(LinearRgb(look.seaCrest)));
    // Far off, the sea takes on the sky's horizon colour, half way.
    const glm::vec3 haze = glm::mix(LinearRgb(look.seaFar), LinearRgb(look.skyHorizon), 0.5f);
    glUniform3fv(_waterProgram.Uniform("u_hazeColor"), 1, glm::value_ptr(haze));
    glUniform2fv(_waterProgram.Uniform("u_depthRange"), 1, glm::value_ptr(look.seaDepthRange));
    glDisable(GL_CULL_FACE);
    _waterGrid->Draw();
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
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)),
                    row, image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // The framebuffer's alpha is whatever blending left there; a picture of the screen is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
