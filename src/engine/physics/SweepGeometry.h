#pragma once

#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace engine {

// World-space shapes and the moving-sphere tests of the sphere sweep: pure functions, no engine
// state. Lengths are world units. A shape is solid: a sphere that starts inside one touches it.

// A sphere moving from `origin` along the unit vector `direction` for `distance` (>= 0).
struct MovingSphere {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    float distance = 0;
    float radius = 0;

    glm::vec3 At(float travel) const { return origin + direction * travel; }
};

struct SphereShape {
    glm::vec3 center{0};
    float radius = 0;
};

// The points within `radius` of the segment a..b (a sphere when a == b).
struct CapsuleShape {
    glm::vec3 a{0}, b{0};
    float radius = 0;
};

// A box turned by `axes` (unit columns: the box's x, y and z), `halfExtents` along each.
struct BoxShape {
    glm::vec3 center{0};
    glm::mat3 axes{1};
    glm::vec3 halfExtents{0};
};

// The travel along the sweep at first contact, in [0, sweep.distance], or nothing when the moving
// sphere never touches the shape. A sphere that already touches or overlaps the shape at the origin
// answers 0.
std::optional<float> FirstContact(const MovingSphere& sweep, const SphereShape& shape);
std::optional<float> FirstContact(const MovingSphere& sweep, const CapsuleShape& shape);
std::optional<float> FirstContact(const MovingSphere& sweep, const BoxShape& shape);

// The point of the solid shape nearest to `point`: `point` itself when it lies inside. At first
// contact this is where the moving sphere touches the shape.
glm::vec3 ClosestPoint(const SphereShape& shape, const glm::vec3& point);
glm::vec3 ClosestPoint(const CapsuleShape& shape, const glm::vec3& point);
glm::vec3 ClosestPoint(const BoxShape& shape, const glm::vec3& point);

// The point of the segment a..b nearest to `point`.
glm::vec3 ClosestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point);

}  // namespace engine
