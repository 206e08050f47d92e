/*
 * Enters MeshRenderer in the component registry under the fixed string that lookups by name must
 * match.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    ComponentTypes::Register<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
