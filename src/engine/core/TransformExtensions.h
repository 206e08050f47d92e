#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"

namespace engine {

// Node helpers of the utility library: lookups, paths, layers and placement shortcuts on a
// Transform. Positions are world units. Changes take effect at once. Main thread only.
class TransformExtensions {
public:
    // The node at name or "a/b/c" (Transform::Find); raises support::VerificationError
    // "Child not found {0}" with the name when there is none.
    static Transform& GetChild(Transform& node, std::string_view name);

    // Depth-first, node first, children in order. A node matches when its parent's Find(name) answers
    // that very node (so of several same-named siblings only the first matches) or, for a root, when
    // its name equals name. Null when nothing matches.
    static Transform* FindRecursive(Transform& node, std::string_view name);
    // Breadth-first from the node itself, by name; a node without children answers null at once, even
    // when its own name matches.
    static Transform* GetChildRecursive(Transform& node, std::string_view name);

    // Names from the root down to the node joined by "/", root first, no leading "/".
    static std::string GetFullPath(const Transform& node);
    // The same walk upward from the node, stopping before the first node for which condition is
    // false; empty when the node itself fails it.
    static std::string GetPathWhile(const Transform& node,
                                    const std::function<bool(const Transform&)>& condition);

    // Every descendant, not the node itself, gets layer (0..31).
    static void SetChildLayers(Transform& node, std::int32_t layer);
    // True when the bit of the node's layer is set in the 32-bit layer mask.
    static bool CompareLayers(const Transform& node, std::uint32_t mask);

    // World position with one coordinate replaced.
    static void SetPositionX(Transform& node, float x) { SetPositionAxis(node, 0, x); }
    static void SetPositionY(Transform& node, float y) { SetPositionAxis(node, 1, y); }
    static void SetPositionZ(Transform& node, float z) { SetPositionAxis(node, 2, z); }
    // Local scale with one component replaced.
    static void SetScaleX(Transform& node, float x) { SetScaleAxis(node, 0, x); }
    static void SetScaleY(Transform& node, float y) { SetScaleAxis(node, 1, y); }
    static void SetScaleZ(Transform& node, float z) { SetScaleAxis(node, 2, z); }
    // Local position 0, rotation identity, scale 1.
    static void RestoreLocalSettingsToDefault(Transform& node);

    // Destroys every child at once (World::DestroyImmediate), first child first, until none is left.
    static void DestroyChilds(Transform& node);

    // An instance name cleaned: the longest part from the first "(" to the last ")" goes, then every
    // remaining "(", ")", "Clone" and blank. "Shark(1) (Clone)" gives "Shark".
    static std::string ClearName(std::string_view name);
    // Renames the node's object to its cleaned name.
    static void ClearName(Transform& node);

private:
    static void SetPositionAxis(Transform& node, int axis, float value);
    static void SetScaleAxis(Transform& node, int axis, float value);
};

}  // namespace engine
