#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace engine {

// Shows a procedural mesh at its object's transform while it is active and enabled: the unit mesh of
// `mesh` scaled to `size` (world units before the transform's scale), drawn with `material`.
// Changes show in the next rendered frame.
class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    glm::vec3 size{1, 1, 1};
    Material material;

    template <class V>
    static void Fields(V& v) {
        v("mesh", &MeshRenderer::mesh);
        v("size", &MeshRenderer::size);
        v("material", &MeshRenderer::material);
    }
};

}  // namespace engine
