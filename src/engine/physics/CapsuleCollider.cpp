/*
 * Places a capsule in the world as a segment between the centres of its round ends plus a radius,
 * all worked out from the object's matrix.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/AxisScales.h"

namespace engine {

CapsuleShape CapsuleCollider::WorldShape(const glm::mat4& localToWorld) const {
    const int axis = static_cast<int>(direction);
    const glm::vec3 scales = AxisScales(localToWorld);
    const float worldRadius =
        std::max(0.0f, radius.Get()) * std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    const float halfHeight = std::max(0.0f, height.Get()) * 0.5f * scales[axis];
    // The height includes the ends: at scale 1, radius 0.5 and height 2 leave 1 - 0.5 = 0.5 on
    // each side of the middle.
    const float halfSegment = std::max(0.0f, halfHeight - worldRadius);
    const glm::vec3 middle(localToWorld * glm::vec4(center, 1));
    // The axis column has the length scales[axis]; a flattened axis leaves no segment to point.
    const glm::vec3 offset =
        scales[axis] > 0 ? glm::vec3(localToWorld[axis]) * (halfSegment / scales[axis]) : glm::vec3(0);
    return {middle - offset, middle + offset, worldRadius};
}

CapsuleShape CapsuleCollider::WorldShape() const {
    return WorldShape(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
