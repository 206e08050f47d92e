#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The Euler angles (degrees) an animator last wrote to each node it turns. Angles read back from a
// rotation may come out as another equivalent triple (a pitch past 90 degrees reads as 180 minus
// that pitch with yaw and roll turned half way round), and an axis that a clip does not drive would
// keep that other triple's value, turning the node away. So while a node still holds the rotation
// last written to it, its angles come from here; once something else turns it, they are read back.
class WrittenAngles {
public:
    glm::vec3 Read(const Transform& node) const;
    // Records the angles just set on the node, with the rotation they gave it.
    void Wrote(Transform& node, const glm::vec3& degrees);

private:
    struct Entry {
        Ref<Transform> node;
        glm::vec3 degrees;
        glm::quat rotation;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
