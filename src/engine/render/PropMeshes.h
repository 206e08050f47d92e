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

// The meshes below carry their parts' own colours in their tints, for a white material.

// One cell of the raft: five planks along Z with gaps between them, sides in the darker edge wood,
// resting on two cross battens and tied across with two rope lashings near the ends.
Mesh MakeRaftDeck();
// A shark's body without its dorsal fin and tail (those are separate, so that they can move): a
// tapering hull nose towards +Z, a dark back over a pale belly (the faces turned downwards), eyes
// and two pectoral fins, whose tips set the X extent.
Mesh MakeSharkBody();
// A cup standing upright: tapering white wall with a red band, a hollow top, a handle on +X.
Mesh MakeCup();
// A chunky coin lying flat: faces in gold with a recessed centre, bevelled rim in darker gold.
Mesh MakeCoin();
// A low, irregular sand mound with a flat top (where palms stand) and a band of wet sand at the
// water line.
Mesh MakeIsland();
// A lumpy boulder, untinted (its colour is the material's).
Mesh MakeRock();

}  // namespace engine
