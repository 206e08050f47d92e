#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class SceneObject;

// One collider a sphere sweep touched.
struct SweepHit {
    Ref<Collider> collider;
    // The collider's object.
    Ref<SceneObject> object;
    // Where the moving sphere first touches the collider, in world space. For a collider that
    // already overlaps the sphere at the origin: the collider's point nearest to the origin (the
    // origin itself when it lies inside the collider).
    glm::vec3 point{0};
    // Travel along the sweep to that contact, world units; 0 for a collider overlapping at the
    // origin.
    float distance = 0;
};

}  // namespace engine
