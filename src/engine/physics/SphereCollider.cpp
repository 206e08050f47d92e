/*
 * Turns a sphere collider's local centre and radius into a world-space sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/AxisScales.h"

namespace engine {

SphereShape SphereCollider::WorldShape(const glm::mat4& localToWorld) const {
    const glm::vec3 scales = AxisScales(localToWorld);
    // Axis scales of 1, 2 and 3 turn a radius of 0.5 into 1.5.
    return {glm::vec3(localToWorld * glm::vec4(center, 1)),
            std::max(0.0f, radius.Get()) * std::max({scales.x, scales.y, scales.z})};
}

SphereShape SphereCollider::WorldShape() const {
    return WorldShape(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
