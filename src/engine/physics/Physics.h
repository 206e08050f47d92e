#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/SweepHit.h"

namespace engine {

// Queries against the colliders of the current world, as they stand at the moment of the call.
class Physics {
public:
    // Moves a sphere of `radius` from `origin` along `direction` (any length above 0; only its
    // direction counts) for `distance` world units and writes the colliders it touches into `hits`,
    // nearest first: at most hits.size() of them, the nearest ones when more are touched. Answers
    // how many it wrote; the slots after them are left as they were.
    //
    // Hit: colliders active and enabled (Collider) on an object whose layer is in `mask`. A
    // collider that already touches or overlaps the sphere at the origin is a hit at distance 0;
    // so is every collider touched by a sweep of distance 0, where `direction` is not used.
    // Colliders at the same distance come in the order they were enabled.
    //
    // A negative or non-finite distance or radius, a non-finite origin, or a direction too short
    // to point anywhere with a distance above 0 is a caller's error: it goes to the platform log
    // and the answer is 0. Allocates nothing.
    static std::int32_t SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                    float distance, LayerMask mask, std::span<SweepHit> hits);
};

}  // namespace engine
