#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/ColorBatch.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderView.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class DirectionalLight;
class ImmediateDrawer;
class MeshRenderer;
class ParticleSystem;
class Transform;
class Polyline;
class WaterSurface;
class World;

// The forward renderer. For each view: each water surface's sea, the shadows lying on it, opaque
// meshes lit by one directional light and the ambient colour, the sky gradient where nothing was
// drawn, blended meshes back to front, then the blended unlit layer:
// polylines, particle billboards and what immediate drawers record (the place of image effects,
// which come after it, if any). Then, once over the whole drawable, the UI; last, the overlay views
// (a 3D icon over the UI: their own meshes alone, see Camera::overlay). Draws into the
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
    // pixels: lit by the first active and enabled DirectionalLight (none: ambient light only), with
    // the sky and ambient colour of RenderSettings::Current(), and the sea of every active and
    // enabled WaterSurface, its wave at the world's scaled game time, in its colours (the near one
    // from a Water material on its object, see Surface).
    void Render(World& world, std::span<const RenderView> views, glm::ivec2 drawableSize);

    UiRenderer& Ui() { return _ui; }
    // What the last Render call submitted, the UI and the overlays included.
    const DrawCounts& LastFrame() const { return _counts; }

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
    // This frame's light in the shaders' terms: linear colours, the unit direction towards the light.
    struct Lighting {
        glm::vec3 towardsLight{0, 1, 0};
        glm::vec3 light{0};
        glm::vec3 ambient{0};
    };

    const GlMesh& MeshFor(const MeshKey& key);
    // One view into its viewport: the whole world for a world view, the root's meshes alone for an
    // overlay.
    void DrawView(const RenderView& view, glm::ivec2 drawableSize);
    // Whether the view draws that mesh: an overlay its own subtree, a world view all but the
    // overlays' subtrees.
    bool Shows(const RenderView& view, const MeshRenderer& renderer) const;
    void DrawSky(const RenderView& view, float aspect, glm::ivec2 origin, glm::ivec2 size);
    void DrawShadows(const glm::mat4& viewProjection);
    void DrawMesh(const MeshRenderer& renderer, const glm::mat4& viewProjection);
    void DrawBlendedLayer(const glm::mat4& viewProjection, const RenderView& view);
    void DrawWater(std::size_t sea, const glm::mat4& viewProjection, const RenderView& view);

    // Meshes by their surface: lit, unlit, shadows.
    GlProgram _litProgram, _unlitProgram, _shadowProgram;
    GlProgram _waterProgram, _skyProgram, _colorProgram;
    GLuint _emptyVertexArray = 0, _colorVertexArray = 0, _colorBuffer = 0;
    ColorBatch _batch;
    UiRenderer _ui;
    std::map<MeshKey, std::unique_ptr<GlMesh>> _meshes;
    // The grid of each sea as a view saw it last (the order of _seas), made again when the view,
    // the water's place or its wave height changes.
    struct SeaMesh {
        glm::mat4 worldToClip{0};
        glm::vec3 centre{0};
        float lift = -1;
        std::unique_ptr<GlMesh> mesh;
    };
    const GlMesh& SeaMeshFor(std::size_t sea, const glm::mat4& viewProjection, const RenderView& view);

    std::vector<SeaMesh> _seaMeshes;
    Lighting _lighting;
    DrawCounts _counts;
    // Whether a view has drawn into the depth buffer since the frame's clear.
    bool _depthWritten = false;
    std::vector<const MeshRenderer*> _found;
    std::vector<DirectionalLight*> _lights;
    std::vector<WaterSurface*> _seas;
    std::vector<MeshRenderer*> _seaMaterials;
    std::vector<Polyline*> _polylines;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<ImmediateDrawer*> _drawers;
    std::vector<Draw> _opaque, _blended;
    std::vector<const MeshRenderer*> _shadows;
    std::vector<const Transform*> _overlayRoots;
};

}  // namespace engine
