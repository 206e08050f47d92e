#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// Faceted meshes of the sea's props, built in code, each fitting the unit box [-0.5, 0.5] like the
// basic shapes. Their vertex tints carry the parts' colours relative to the material colour.

// A plank lying along X with chamfered top edges; its top face is tinted lighter (the sunlit, dry
// side of a drifting board).
Mesh MakeBoard();
// A shark's dorsal fin standing on y = -0.5, leading edge towards +Z, swept back, thin along X.
Mesh MakeFin();
// A palm: a leaning, tapering trunk tinted brown and a crown of drooping fronds tinted green, for a
// white material. Fronds are two-sided.
Mesh MakePalm();

}  // namespace engine
