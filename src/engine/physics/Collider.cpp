/*
 * Keeps a collider's membership in the collider set and caches its world shape and bounds.
 * Enabling joins the set; disabling or destruction leaves it. WorldShapeNow compares the current
 * matrix and field values with those behind the cache and calls Recompute only on a difference, so
 * no setter has to report a change.
 */
#include "engine/physics/Collider.h"

#include <cstring>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

Collider::~Collider() {
    // Freed without its disable hook (an object that never finished its creation batch).
    ColliderSet::Current().Remove(*this);
}

void Collider::OnEnable() {
    ColliderSet::Current().Add(*this);
}

void Collider::OnDisable() {
    // Also marks the collider as a non-member, so the removal in the destructor then does nothing.
    ColliderSet::Current().Remove(*this);
}

// Unused places are filled with zeros, so they never cause a difference. A new field that affects
// a world shape must be added here, or changing it would leave the cached shape stale.
Collider::FieldValues Collider::CurrentFieldValues() const {
    switch (_kind) {
        case ColliderKind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*this);
            return {center.x, center.y, center.z, sphere.radius, 0, 0, 0};
        }
        case ColliderKind::Box: {
            const glm::vec3& size = static_cast<const BoxCollider&>(*this).size;
            return {center.x, center.y, center.z, size.x, size.y, size.z, 0};
        }
        case ColliderKind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(*this);
            return {center.x,
                    center.y,
                    center.z,
                    capsule.radius,
                    capsule.height,
                    static_cast<float>(capsule.direction),
                    0};
        }
    }
    return {};
}

// Although const, this writes the mutable cache, so it must not run for one collider on two
// threads at once.
const ColliderWorldShape& Collider::WorldShapeNow() const {
    const glm::mat4& localToWorld = GetTransform().LocalToWorldMatrix();
    const FieldValues fields = CurrentFieldValues();
    // Bitwise, so that the test is a few wide compares; a NaN field then still compares equal to itself.
    if (!_valid || std::memcmp(&localToWorld, &_shapeMatrix, sizeof(glm::mat4)) != 0 ||
        std::memcmp(fields.data(), _shapeFields.data(), sizeof(FieldValues)) != 0) {
        Recompute(localToWorld, fields);
    }
    return _world;
}

// Writes just the shape member of the collider's own kind, then the bounds around it.
void Collider::Recompute(const glm::mat4& localToWorld, const FieldValues& fields) const {
    switch (_kind) {
        case ColliderKind::Sphere: {
            const SphereShape& sphere = _world.sphere =
                static_cast<const SphereCollider&>(*this).WorldShape(localToWorld);
            _world.boundsMin = sphere.center - sphere.radius;
            _world.boundsMax = sphere.center + sphere.radius;
            break;
        }
        case ColliderKind::Capsule: {
            const CapsuleShape& capsule = _world.capsule =
                static_cast<const CapsuleCollider&>(*this).WorldShape(localToWorld);
            // The bounds enclose the spheres at both ends, and with them everything between.
            _world.boundsMin = glm::min(capsule.a, capsule.b) - capsule.radius;
            _world.boundsMax = glm::max(capsule.a, capsule.b) + capsule.radius;
            break;
        }
        case ColliderKind::Box: {
            const BoxShape& box = _world.box =
                static_cast<const BoxCollider&>(*this).WorldShape(localToWorld);
            // Absolute values make each half extent add to the reach whichever way its axis
            // points. A box with half extents of 1 turned 45 degrees about z reaches 0.707 + 0.707
            // = 1.414 along x and y, and 1 along z.
            const glm::mat3 spread(glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2]));
            const glm::vec3 reach = spread * box.halfExtents;
            _world.boundsMin = box.center - reach;
            _world.boundsMax = box.center + reach;
            break;
        }
    }
    // Stored together with the new shape, so that the next comparison is against exactly the
    // inputs used here.
    _shapeMatrix = localToWorld;
    _shapeFields = fields;
    _valid = true;
}

}  // namespace engine
