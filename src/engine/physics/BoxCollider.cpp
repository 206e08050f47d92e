#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/AxisScales.h"

namespace engine {
namespace {

// Below this an axis counts as flattened away.
constexpr float FLAT = 1e-6f;

// An orthonormal frame along the matrix's axes: the columns made perpendicular in order (a skewed
// matrix loses its skew), flattened ones completed from the others. A box is symmetric, so the
// frame's handedness does not matter.
glm::mat3 BoxAxes(const glm::mat4& localToWorld) {
    glm::mat3 axes(0);
    bool known[3] = {false, false, false};
    int count = 0;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 column(localToWorld[axis]);
        for (int earlier = 0; earlier < axis; ++earlier)
            if (known[earlier]) column -= glm::dot(column, axes[earlier]) * axes[earlier];
        const float length = glm::length(column);
        if (length <= FLAT) continue;
        axes[axis] = column / length;
        known[axis] = true;
        ++count;
    }
    if (count == 0) return glm::mat3(1);
    if (count == 1) {
        const int axis = known[0] ? 0 : known[1] ? 1 : 2;
        const glm::vec3 a = axes[axis];
        const glm::vec3 b =
            glm::normalize(glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
        axes[(axis + 1) % 3] = b;
        axes[(axis + 2) % 3] = glm::cross(a, b);
    } else if (count == 2) {
        const int missing = !known[0] ? 0 : !known[1] ? 1 : 2;
        axes[missing] = glm::cross(axes[(missing + 1) % 3], axes[(missing + 2) % 3]);
    }
    return axes;
}

}  // namespace

BoxShape BoxCollider::WorldShape(const glm::mat4& localToWorld) const {
    BoxShape box;
    box.center = glm::vec3(localToWorld * glm::vec4(center, 1));
    box.axes = BoxAxes(localToWorld);
    box.halfExtents = glm::max(size.Get(), glm::vec3(0)) * 0.5f * AxisScales(localToWorld);
    return box;
}

BoxShape BoxCollider::WorldShape() const {
    return WorldShape(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
