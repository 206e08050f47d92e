#include "engine/physics/SweepGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// Below this a direction component counts as parallel to a face and a squared length as zero.
constexpr float PARALLEL = 1e-8f;

float Square(float value) {
    return value * value;
}

std::optional<float> Earliest(std::optional<float> first, std::optional<float> second) {
    if (!first) return second;
    if (!second) return first;
    return std::min(*first, *second);
}

// First time the ray origin + t * direction (t in [0, distance]) meets the sphere, for an origin
// outside it; 0 when the origin is inside.
std::optional<float> RaySphere(const glm::vec3& origin, const glm::vec3& direction, float distance,
                               const glm::vec3& center, float radius) {
    const glm::vec3 offset = origin - center;
    const float c = glm::dot(offset, offset) - Square(radius);
    if (c <= 0) return 0.0f;
    const float b = glm::dot(offset, direction);
    if (b >= 0) return std::nullopt;  // outside and moving away
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > distance) return std::nullopt;
    return t;
}

// The same for the capsule a..b of that radius. From outside, the capsule is the union of its side
// and its two end spheres, so the first contact is the earliest of theirs; an entry through the
// flat end of the side lies inside an end sphere, which the sphere test finds no later.
std::optional<float> RayCapsule(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                const glm::vec3& a, const glm::vec3& b, float radius) {
    const glm::vec3 fromCore = origin - ClosestPointOnSegment(a, b, origin);
    if (glm::dot(fromCore, fromCore) <= Square(radius)) return 0.0f;
    std::optional<float> side;
    const glm::vec3 axis = b - a;
    const float length2 = glm::dot(axis, axis);
    if (length2 > PARALLEL) {
        const float length = std::sqrt(length2);
        const glm::vec3 unit = axis / length;
        const glm::vec3 offset = origin - a;
        const float offsetAlong = glm::dot(offset, unit);
        const float directionAlong = glm::dot(direction, unit);
        const glm::vec3 offsetAcross = offset - unit * offsetAlong;
        const glm::vec3 directionAcross = direction - unit * directionAlong;
        const float qa = glm::dot(directionAcross, directionAcross);
        const float qb = glm::dot(offsetAcross, directionAcross);
        const float qc = glm::dot(offsetAcross, offsetAcross) - Square(radius);
        // Starting within the side's radius (qc <= 0) means entering through an end sphere, if at all.
        if (qa > PARALLEL && qc > 0 && qb < 0) {
            const float discriminant = qb * qb - qa * qc;
            if (discriminant >= 0) {
                const float t = (-qb - std::sqrt(discriminant)) / qa;
                const float along = offsetAlong + t * directionAlong;
                if (t <= distance && along >= 0 && along <= length) side = t;
            }
        }
    }
    return Earliest(side, Earliest(RaySphere(origin, direction, distance, a, radius),
                                   RaySphere(origin, direction, distance, b, radius)));
}

// The corner of the box of these half extents whose coordinates are + where `bits` has the axis.
glm::vec3 Corner(const glm::vec3& halfExtents, unsigned bits) {
    return {bits & 1u ? halfExtents.x : -halfExtents.x, bits & 2u ? halfExtents.y : -halfExtents.y,
            bits & 4u ? halfExtents.z : -halfExtents.z};
}

}  // namespace

std::optional<float> FirstContact(const MovingSphere& sweep, const SphereShape& shape) {
    return RaySphere(sweep.origin, sweep.direction, sweep.distance, shape.center,
                     shape.radius + sweep.radius);
}

std::optional<float> FirstContact(const MovingSphere& sweep, const CapsuleShape& shape) {
    return RayCapsule(sweep.origin, sweep.direction, sweep.distance, shape.a, shape.b,
                      shape.radius + sweep.radius);
}

// The moving sphere's centre meets the box grown by the sphere's radius with rounded edges and
// corners. A ray test against the grown box with square edges finds the entry; where that entry
// lies beyond the box on two axes (an edge) or three (a corner), the rounded part decides instead:
// the capsule of radius r along that edge, or the three capsules of the edges meeting there.
std::optional<float> FirstContact(const MovingSphere& sweep, const BoxShape& shape) {
    const glm::mat3 toLocal = glm::transpose(shape.axes);
    const glm::vec3 origin = toLocal * (sweep.origin - shape.center);
    const glm::vec3 direction = toLocal * sweep.direction;
    const glm::vec3& half = shape.halfExtents;
    const float r = sweep.radius;

    const glm::vec3 outside = glm::max(glm::abs(origin) - half, glm::vec3(0));
    if (glm::dot(outside, outside) <= r * r) return 0.0f;

    float enter = 0, leave = sweep.distance;
    for (int axis = 0; axis < 3; ++axis) {
        const float grown = half[axis] + r;
        if (std::abs(direction[axis]) < PARALLEL) {
            if (std::abs(origin[axis]) > grown) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float near = (-grown - origin[axis]) * inverse;
        float far = (grown - origin[axis]) * inverse;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }

    const glm::vec3 entry = origin + direction * enter;
    unsigned below = 0, above = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (entry[axis] < -half[axis]) below |= 1u << axis;
        if (entry[axis] > half[axis]) above |= 1u << axis;
    }
    const int outsideAxes = std::popcount(below | above);
    if (outsideAxes <= 1) return enter;
    if (outsideAxes == 2)
        return RayCapsule(origin, direction, sweep.distance, Corner(half, below ^ 7u), Corner(half, above),
                          r);
    const glm::vec3 corner = Corner(half, above);
    std::optional<float> first;
    for (const unsigned axis : {1u, 2u, 4u})
        first = Earliest(
            first, RayCapsule(origin, direction, sweep.distance, corner, Corner(half, above ^ axis), r));
    return first;
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 axis = b - a;
    const float length2 = glm::dot(axis, axis);
    if (length2 <= PARALLEL) return a;
    const float along = std::clamp(glm::dot(point - a, axis) / length2, 0.0f, 1.0f);
    return a + axis * along;
}

namespace {
glm::vec3 ClosestPointOnBall(const glm::vec3& center, float radius, const glm::vec3& point) {
    const glm::vec3 offset = point - center;
    const float length2 = glm::dot(offset, offset);
    if (length2 <= Square(radius)) return point;
    return center + offset * (radius / std::sqrt(length2));
}
}  // namespace

glm::vec3 ClosestPoint(const SphereShape& shape, const glm::vec3& point) {
    return ClosestPointOnBall(shape.center, shape.radius, point);
}

glm::vec3 ClosestPoint(const CapsuleShape& shape, const glm::vec3& point) {
    return ClosestPointOnBall(ClosestPointOnSegment(shape.a, shape.b, point), shape.radius, point);
}

glm::vec3 ClosestPoint(const BoxShape& shape, const glm::vec3& point) {
    const glm::vec3 local = glm::transpose(shape.axes) * (point - shape.center);
    return shape.center + shape.axes * glm::clamp(local, -shape.halfExtents, shape.halfExtents);
}

}  // namespace engine
