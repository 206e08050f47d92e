#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/SweepGeometry.h"
#include "engine/reflect/Bounded.h"

namespace engine {

// A box of `size` local units (full edge lengths) around `center`, turned and scaled with its
// object.
class BoxCollider final : public Collider {
public:
    Bounded<glm::vec3, NonNegative> size = glm::vec3(1);

    template <class V>
    static void Fields(V& v) {
        Collider::Fields(v);
        v("size", &BoxCollider::size);
    }

    BoxCollider() : Collider(ColliderKind::Box) {}

    // The box in world space for the object's world matrix; negative edge lengths count as 0. A
    // zero scale flattens the box along that axis.
    BoxShape WorldShape(const glm::mat4& localToWorld) const;
    BoxShape WorldShape() const;
};

}  // namespace engine
