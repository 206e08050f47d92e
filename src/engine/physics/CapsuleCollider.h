#pragma once

#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/SweepGeometry.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/EnumCodec.h"

namespace engine {

// The local axis a capsule lies along.
enum class CapsuleDirection : std::uint8_t { X, Y, Z };

constexpr auto EnumNames(CapsuleDirection) {
    return std::to_array<EnumName<CapsuleDirection>>(
        {{CapsuleDirection::X, "X"}, {CapsuleDirection::Y, "Y"}, {CapsuleDirection::Z, "Z"}});
}

// A capsule around `center` along the local `direction` axis: `height` local units from end to end,
// round ends included, and `radius`. A height below twice the radius makes it a sphere. Scaled with
// its object: the height by the scale of its axis, the radius by the larger of the other two.
class CapsuleCollider final : public Collider {
public:
    Bounded<float, NonNegative> radius = 0.5f;
    Bounded<float, NonNegative> height = 2;
    CapsuleDirection direction = CapsuleDirection::Y;

    template <class V>
    static void Fields(V& v) {
        Collider::Fields(v);
        v("radius", &CapsuleCollider::radius);
        v("height", &CapsuleCollider::height);
        v("direction", &CapsuleCollider::direction);
    }

    CapsuleCollider() : Collider(ColliderKind::Capsule) {}

    // The capsule in world space for the object's world matrix; negative sizes count as 0.
    CapsuleShape WorldShape(const glm::mat4& localToWorld) const;
    CapsuleShape WorldShape() const;
};

}  // namespace engine
