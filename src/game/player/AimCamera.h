#pragma once

#include "engine/core/Component.h"

namespace game {

// Beside the Player: asks the camera manager for its aim view while the player aims and until the
// throw's hook is back, and for the normal view otherwise (and when it goes, as on a restart). It
// reads the player's state each frame, so a switch cannot be missed between a release and the
// throw's start.
class AimCamera final : public engine::Component {
protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
