/*
 * Answers a sphere sweep against the members of the current ColliderSet. SphereSweep checks its
 * arguments, normalises the direction, then puts each collider through the layer mask, a bounding
 * box test and the exact contact test, in that order. Contacts go to Keep, which holds the
 * caller's span sorted by distance while the loop runs, so no separate candidate list or final
 * sort is needed.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSet.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Below this squared length a direction points nowhere.
constexpr float NO_DIRECTION = 1e-12f;

bool IsFinite(const glm::vec3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Fills distance and point only on contact; a miss leaves both as they were. The point is the
// shape's nearest to the sphere's centre at contact, so a centre that starts inside the shape is
// itself the point.
template <class Shape>
bool Touch(const MovingSphere& sweep, const Shape& shape, float& distance, glm::vec3& point) {
    const auto contact = FirstContact(sweep, shape);
    if (!contact) return false;
    distance = *contact;
    point = ClosestPoint(shape, sweep.At(distance));
    return true;
}

// Tests one collider's world shape; on contact fills distance and point.
bool TouchShape(const MovingSphere& sweep, const ColliderWorldShape& shape, float& distance,
                glm::vec3& point) {
    switch (shape.kind) {
        case ColliderKind::Sphere:
            return Touch(sweep, shape.sphere, distance, point);
        case ColliderKind::Capsule:
            return Touch(sweep, shape.capsule, distance, point);
        case ColliderKind::Box:
            return Touch(sweep, shape.box, distance, point);
    }
    return false;
}

// Puts the hit in its place by distance among the `count` kept so far, dropping the farthest when
// the buffer is full; answers the new count.
std::size_t Keep(std::span<SweepHit> hits, std::size_t count, Collider& collider, float distance,
                 const glm::vec3& point) {
    // Only strictly farther hits are passed, so equal distances stay in order of arrival. With 3
    // slots holding distances 1, 4 and 6, a hit at 2 gets place 1: 4 moves to the last slot, 6
    // drops out and the count stays 3.
    std::size_t place = count;
    while (place > 0 && hits[place - 1].distance > distance) --place;
    // True only when the buffer is full and no kept hit is farther than this one.
    if (place == hits.size()) return count;
    const std::size_t last = count < hits.size() ? count : hits.size() - 1;
    for (std::size_t i = last; i > place; --i) hits[i] = std::move(hits[i - 1]);
    hits[place] =
        SweepHit{Ref<Collider>(collider), Ref<SceneObject>(collider.GetSceneObject()), point, distance};
    return count < hits.size() ? count + 1 : count;
}

}  // namespace

std::int32_t Physics::SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float distance, LayerMask mask, std::span<SweepHit> hits) {
    if (!IsFinite(origin) || !std::isfinite(radius) || radius < 0 || !std::isfinite(distance) ||
        distance < 0) {
        support::PlatformLog::Error(fmt::format(
            "Sphere sweep refused: origin ({}, {}, {}), radius {} and distance {} must be finite, radius and "
            "distance at least 0",
            origin.x, origin.y, origin.z, radius, distance));
        return 0;
    }
    // This fixed unit direction remains only for a distance of 0, where At(0) is the origin
    // whatever the direction.
    MovingSphere sweep{origin, glm::vec3(0, 0, 1), distance, radius};
    if (distance > 0) {
        const float length2 = glm::dot(direction, direction);
        if (!IsFinite(direction) || !(length2 > NO_DIRECTION)) {
            support::PlatformLog::Error(
                fmt::format("Sphere sweep refused: direction ({}, {}, {}) points nowhere; give a direction "
                            "for a distance above 0",
                            direction.x, direction.y, direction.z));
            return 0;
        }
        sweep.direction = direction / std::sqrt(length2);
    }
    // Comes after the argument checks, so a bad call is logged even when there is no room for
    // hits.
    if (hits.empty()) return 0;

    // The box the moving sphere sweeps through: colliders whose boxes miss it cannot be touched.
    const glm::vec3 end = sweep.At(distance);
    // The radius pads every side: from x = 0 to x = 10 with radius 1 the box spans x from -1 to
    // 11.
    const glm::vec3 sweptMin = glm::min(origin, end) - radius;
    const glm::vec3 sweptMax = glm::max(origin, end) + radius;
    std::size_t count = 0;
    for (Collider* collider : ColliderSet::Current().Members()) {
        if (!mask.Contains(collider->GetSceneObject().Layer())) continue;
        const ColliderWorldShape& shape = collider->WorldShapeNow();
        // Strict comparisons let boxes that merely touch go on to the exact test.
        if (glm::any(glm::lessThan(shape.boundsMax, sweptMin)) ||
            glm::any(glm::greaterThan(shape.boundsMin, sweptMax)))
            continue;
        float touched = 0;
        glm::vec3 point;
        if (TouchShape(sweep, shape, touched, point)) count = Keep(hits, count, *collider, touched, point);
    }
    return static_cast<std::int32_t>(count);
}

}  // namespace engine
