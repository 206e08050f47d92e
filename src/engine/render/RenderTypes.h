#pragma once

namespace engine {

// Registers the render layer's component types with ComponentTypes ("MeshRenderer"), so that
// templates can name them. Calling it again changes nothing.
void RegisterRenderTypes();

}  // namespace engine
