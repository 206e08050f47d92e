/*
 * Resolves a clip's curves into a table of nodes with nine channel pointers each, then poses those
 * nodes from the table. Bind fills the table and has to run first; on an empty table Sample does
 * nothing. For each node, Sample loads the current values, lets SampleGroup overwrite the driven
 * axes and writes the result back. The table points into the clip's own curves, so the clip must
 * outlive the binding and its curve list must not change.
 */
#include "engine/anim/ClipBinding.h"

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Overrides the driven axes of one vector channel group (0 position, 1 rotation, 2 scale).
bool SampleGroup(const std::array<const AnimationCurve*, 9>& channels, int group, float time,
                 glm::vec3& value) {
    bool driven = false;
    for (int axis = 0; axis < 3; ++axis) {
        // Group 1, axis 2 is channel 5, rotation about z. A null channel leaves that axis as the
        // caller loaded it.
        if (const AnimationCurve* curve = channels[group * 3 + axis]) {
            value[axis] = curve->Evaluate(time);
            driven = true;
        }
    }
    return driven;
}

}  // namespace

void ClipBinding::Bind(const AnimationClip& clip, Transform& root, std::string_view owner,
                       std::string_view clipName) {
    _nodes.clear();
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const ClipCurve& curve = clip.curves[i];
        Transform* node = curve.path.empty() ? &root : root.Find(curve.path);
        if (!node) {
            support::PlatformLog::Error(
                fmt::format("{}: clip {} curve {} drives \"{}\", which is not a child path of \"{}\"; that "
                            "curve is left out",
                            owner, clipName, i, curve.path, root.GetSceneObject().Name()));
            continue;
        }
        // Looked up afresh for each curve, since emplace_back may move the entries. Sharing one
        // entry per node is what lets Sample write all its axes together.
        Node* bound = nullptr;
        for (Node& existing : _nodes)
            if (existing.node.Get() == node) bound = &existing;
        if (!bound) bound = &_nodes.emplace_back(Node{Ref<Transform>(node), {}});
        // The property's numeric value is the channel index, so its order must match the groups in
        // SampleGroup. A later curve for the same node and property replaces the earlier one.
        bound->channels[static_cast<std::size_t>(curve.property)] = &curve.keys;
    }
}

void ClipBinding::Sample(float clipTime, WrittenAngles& angles) const {
    for (const Node& bound : _nodes) {
        Transform* node = bound.node.Get();
        if (!node) continue;
        glm::vec3 position = node->LocalPosition();
        if (SampleGroup(bound.channels, 0, clipTime, position)) node->SetLocalPosition(position);
        // Angles are taken only when the clip turns the node, and written once with every driven axis set.
        if (bound.channels[3] || bound.channels[4] || bound.channels[5]) {
            glm::vec3 degrees = angles.Read(*node);
            SampleGroup(bound.channels, 1, clipTime, degrees);
            node->SetLocalEulerAngles(degrees);
            // Must follow SetLocalEulerAngles, because Wrote stores the rotation the node holds at
            // that moment.
            angles.Wrote(*node, degrees);
        }
        glm::vec3 scale = node->LocalScale();
        if (SampleGroup(bound.channels, 2, clipTime, scale)) node->SetLocalScale(scale);
    }
}

}  // namespace engine
