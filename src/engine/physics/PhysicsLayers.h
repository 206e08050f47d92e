#pragma once

// The layer names live with the objects in core, so that a template can name a node's layer
// without the reflection layer depending on physics; physics queries filter by the same table.
#include "engine/core/PhysicsLayers.h"
