#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/ColorBatch.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneLook.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class ImmediateDrawer;
class MeshRenderer;
class ParticleSystem;
class Polyline;
class World;

// The forward renderer. For each view: the sky gradient, opaque meshes lit by one directional light
// and the ambient colour, the sea, blended meshes back to front, then the blended unlit layer:
// polylines, particle billboards and what immediate drawers record (the place of image effects,
// which come after it, if any). Last, once over the whole drawable, the UI. Draws into the
// framebuffer bound when Render is called. Needs the GL context current for its whole life (it owns programs,
// meshes and buffers); main thread only.
class Renderer {
public:
    // Compiles every program; raises RenderError naming the one that fails.
    explicit Renderer(GlslDialect dialect);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the world's active renderers as seen from each view, into a drawable of that size in
    // pixels, with the look's light, sky and sea, at the world's scaled game time.
    void Render(World& world, std::span<const RenderView> views, glm::ivec2 drawableSize, const SceneLook& look);

    UiRenderer& Ui() { return _ui; }

    // The pixels of the framebuffer bound now (the frame just drawn), rows from the top.
    static PixelImage ReadPixels(glm::ivec2 size);

private:
    struct MeshKey {
        MeshKind kind;
        Shading shading;
        float heightOverWidth;
        auto operator<=>(const MeshKey&) const = default;
    };
    struct Draw {
        const MeshRenderer* renderer;
        float distance;
    };

    const GlMesh& MeshFor(const MeshKey& key);
    void DrawSky(const RenderView& view, float aspect, const SceneLook& look);
    void DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection, const SceneLook& look);
    void DrawBlendedLayer(const glm::mat4& viewProjection, const RenderView& view);
    void DrawWater(const MeshRenderer& renderer, const glm::mat4& viewProjection, const RenderView& view,
                   const SceneLook& look, float time);

    GlProgram _meshProgram, _waterProgram, _skyProgram, _colorProgram;
    GLuint _emptyVertexArray = 0, _colorVertexArray = 0, _colorBuffer = 0;
    ColorBatch _batch;
    UiRenderer _ui;
    std::map<MeshKey, std::unique_ptr<GlMesh>> _meshes;
    std::unique_ptr<GlMesh> _waterGrid;
    std::vector<const MeshRenderer*> _found;
    std::vector<Polyline*> _polylines;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<ImmediateDrawer*> _drawers;
    std::vector<Draw> _opaque, _water, _blended;
};

}  // namespace engine
