#pragma once

#include <glm/mat4x4.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/SweepGeometry.h"
#include "engine/reflect/Bounded.h"

namespace engine {

// A sphere of `radius` local units around `center`. Under a non-uniform scale it stays a sphere,
// of the radius times the object's largest axis scale.
class SphereCollider final : public Collider {
public:
    Bounded<float, NonNegative> radius = 0.5f;

    template <class V>
    static void Fields(V& v) {
        Collider::Fields(v);
        v("radius", &SphereCollider::radius);
    }

    SphereCollider() : Collider(ColliderKind::Sphere) {}

    // The sphere in world space for the object's world matrix; a negative radius counts as 0.
    SphereShape WorldShape(const glm::mat4& localToWorld) const;
    SphereShape WorldShape() const;
};

}  // namespace engine
