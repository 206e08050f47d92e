#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrittenAngles.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A clip's curves resolved to the nodes they drive under one root, so that sampling walks no
// paths. Nodes destroyed after binding are skipped.
class ClipBinding {
public:
    // Resolves every curve's path from `root`. A path that finds no node logs one error line naming
    // `owner` (who plays the clip), the clip's curve and the path; that curve is left out.
    void Bind(const AnimationClip& clip, Transform& root, std::string_view owner, std::string_view clipName);

    // Poses every bound node at `clipTime` seconds: the channels the clip drives are set, the others
    // keep their values (a turned node's undriven axes keep the angles in `angles`, see
    // WrittenAngles). Each node's position, rotation and scale are written once.
    void Sample(float clipTime, WrittenAngles& angles) const;

private:
    static constexpr std::size_t CHANNELS = 9;
    struct Node {
        Ref<Transform> node;
        std::array<const AnimationCurve*, CHANNELS> channels{};
    };
    std::vector<Node> _nodes;
};

}  // namespace engine
