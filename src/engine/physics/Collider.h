#pragma once

#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/SweepGeometry.h"

namespace engine {

enum class ColliderKind : std::uint8_t { Sphere, Box, Capsule };

// A collider's shape in world space: the member of its kind, and the axis-aligned box around it.
struct ColliderWorldShape {
    ColliderKind kind = ColliderKind::Sphere;
    SphereShape sphere;
    CapsuleShape capsule;
    BoxShape box;
    glm::vec3 boundsMin{0}, boundsMax{0};
};

// Base of the colliders that physics queries hit: a shape in its object's local space, placed in
// the world by the object's world transform, scale included, as it stands whenever a query runs (so
// a collider follows its object with no step in between). It is hit only while it is active and
// enabled: on an object active in hierarchy and with its own enabled flag (Component::SetEnabled)
// set. The object's layer (SceneObject::Layer) is the collider's physics layer.
class Collider : public Component {
public:
    // Offset of the shape's centre from the object's origin, in local units.
    glm::vec3 center{0};

    template <class V>
    static void Fields(V& v) {
        v("center", &Collider::center);
    }

    ColliderKind Kind() const { return _kind; }

    // The shape in world space now. Worked out again only when the object's world matrix or one of
    // the collider's fields has changed since the last call; the reference stays valid until the
    // next call.
    const ColliderWorldShape& WorldShapeNow() const;

    ~Collider() override;

protected:
    explicit Collider(ColliderKind kind) : _kind(kind) { _world.kind = kind; }

    // Joins and leaves the world's collider set.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderSet;

    // Every field value the world shape depends on, in one comparable block.
    using FieldValues = std::array<float, 7>;
    FieldValues CurrentFieldValues() const;
    void Recompute(const glm::mat4& localToWorld, const FieldValues& fields) const;

    ColliderKind _kind;
    // Index in the collider set while it is a member, else -1.
    std::int32_t _slot = -1;
    // What _world was worked out from; _valid is false until it first is.
    mutable glm::mat4 _shapeMatrix{0};
    mutable FieldValues _shapeFields{};
    mutable bool _valid = false;
    mutable ColliderWorldShape _world;
};

}  // namespace engine
