#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace app {

// Demo behaviour: drifts at a steady speed towards a target point, says so on the platform log, and
// destroys its object once it arrives.
class Drifter : public engine::Component {
public:
    // World units per second of scaled time.
    float speed = 1;
    glm::vec3 target{0, 0, 0};
    // Distance at which it counts as arrived, in world units.
    float arrivalDistance = 0.5f;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace app
