#pragma once

#include "engine/core/Component.h"

namespace engine::demo {

// Demo behaviour: rides the waves of the scene's first water surface where it floats, rocking with their
// slope and turning slowly about the vertical.
class Bobber : public engine::Component {
public:
    // Height above the sea's surface, world units.
    float lift = 0;
    // Turn rate about Y, degrees per second; tilt gain, degrees per unit of slope.
    float turnSpeed = 0;
    float tilt = 25;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float _yaw = 0;
};

// Demo behaviour: swims in a circle around the origin, facing the way it goes, with its base at the
// sea's surface.
class Circler : public engine::Component {
public:
    float radius = 6;
    // Degrees per second, positive anticlockwise seen from above.
    float speed = 20;
    float startDegrees = 0;
    float depth = 0;

protected:
    void Update() override;
};

}  // namespace engine::demo
