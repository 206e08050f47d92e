/*
 * Keeps one entry per node, pairing the angles last written with the rotation they produced.
 */
#include "engine/anim/WrittenAngles.h"

#include <algorithm>

namespace engine {

glm::vec3 WrittenAngles::Read(const Transform& node) const {
    // The rotations are compared exactly, so even a tiny change made elsewhere drops back to the
    // node's own angles.
    for (const Entry& entry : _entries)
        if (entry.node.Get() == &node && entry.rotation == node.LocalRotation()) return entry.degrees;
    return node.LocalEulerAngles();
}

void WrittenAngles::Wrote(Transform& node, const glm::vec3& degrees) {
    // Clears entries of destroyed nodes so the list cannot pile up; done before the search, as
    // erasing would invalidate its iterator.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.node; });
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const Entry& entry) { return entry.node.Get() == &node; });
    const Entry written{Ref<Transform>(node), degrees, node.LocalRotation()};
    if (found != _entries.end())
        *found = written;
    else
        _entries.push_back(written);
}

}  // namespace engine
