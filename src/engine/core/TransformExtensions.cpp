/*
 * Builds lookups, paths, layer changes and cleanup on the public interface of Transform and its
 * object. Searches and layer changes walk down through ChildCount and GetChild, while paths walk
 * up through Parent. Placement shortcuts read a whole vector, replace one part and write it back
 * through the normal setters, so cached world values are invalidated as usual.
 */
#include "engine/core/TransformExtensions.h"

#include <deque>
#include <vector>

#include "engine/core/World.h"
#include "support/log/Error.h"

namespace engine {

namespace {
// The part must not be empty: an empty one is found again at the same place and the loop would not
// end.
void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}
}  // namespace

Transform& TransformExtensions::GetChild(Transform& node, std::string_view name) {
    Transform* child = node.Find(name);
    support::Error::Verify(child != nullptr, "Child not found {0}", name);
    return *child;
}

Transform* TransformExtensions::FindRecursive(Transform& node, std::string_view name) {
    const Transform* parent = node.Parent();
    // Below a root, a name holding "/" cannot match, since Find then answers a node deeper than
    // the parent's direct children.
    const bool matches = parent ? parent->Find(name) == &node : node.GetSceneObject().Name() == name;
    if (matches) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Transform* found = FindRecursive(node.GetChild(i), name)) return found;
    return nullptr;
}

Transform* TransformExtensions::GetChildRecursive(Transform& node, std::string_view name) {
    if (node.ChildCount() == 0) return nullptr;
    std::deque<Transform*> queue{&node};
    while (!queue.empty()) {
        Transform* next = queue.front();
        queue.pop_front();
        if (next->GetSceneObject().Name() == name) return next;
        // Children join the back of the queue, so a whole level is tested before the next and the
        // match nearest to the node wins.
        for (std::size_t i = 0; i < next->ChildCount(); ++i) queue.push_back(&next->GetChild(i));
    }
    return nullptr;
}

std::string TransformExtensions::GetFullPath(const Transform& node) {
    return GetPathWhile(node, [](const Transform&) { return true; });
}

std::string TransformExtensions::GetPathWhile(const Transform& node,
                                              const std::function<bool(const Transform&)>& condition) {
    // Gathered from the node upward and read backwards below: c, b, a becomes "a/b/c". Only
    // pointers to the names are kept, so the objects must outlive the walk.
    std::vector<const std::string*> names;
    for (const Transform* at = &node; at && condition(*at); at = at->Parent())
        names.push_back(&at->GetSceneObject().Name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    return path;
}

void TransformExtensions::SetChildLayers(Transform& node, std::int32_t layer) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Transform& child = node.GetChild(i);
        child.GetSceneObject().SetLayer(layer);
        SetChildLayers(child, layer);
    }
}

bool TransformExtensions::CompareLayers(const Transform& node, std::uint32_t mask) {
    // Layer 3 tests the mask bit of value 8. The layer must be within 0..31, as a wider shift is
    // undefined.
    return (mask & (1u << node.GetSceneObject().Layer())) != 0;
}

void TransformExtensions::SetPositionAxis(Transform& node, int axis, float value) {
    glm::vec3 position = node.Position();
    position[axis] = value;
    node.SetPosition(position);
}

void TransformExtensions::SetScaleAxis(Transform& node, int axis, float value) {
    glm::vec3 scale = node.LocalScale();
    scale[axis] = value;
    node.SetLocalScale(scale);
}

void TransformExtensions::RestoreLocalSettingsToDefault(Transform& node) {
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation({1, 0, 0, 0});
    node.SetLocalScale({1, 1, 1});
}

void TransformExtensions::DestroyChilds(Transform& node) {
    World& world = node.GetWorld();
    while (node.ChildCount() > 0) {
        Transform& first = node.GetChild(0);
        const std::size_t before = node.ChildCount();
        world.DestroyImmediate(first.GetSceneObject());
        // A child that cannot go now (its destruction is already under way) would loop forever.
        if (node.ChildCount() >= before) break;
    }
}

std::string TransformExtensions::ClearName(std::string_view name) {
    std::string cleaned(name);
    const std::size_t open = cleaned.find('(');
    const std::size_t close = cleaned.rfind(')');
    // In "Shark(1) (Clone)" the brackets found are at 5 and 15, so 11 characters go. With the last
    // ")" before the first "(", as in "a)b(c", this step cuts nothing and the calls below leave
    // "abc".
    if (open != std::string::npos && close != std::string::npos && close > open)
        cleaned.erase(open, close - open + 1);
    EraseAll(cleaned, "(");
    EraseAll(cleaned, ")");
    EraseAll(cleaned, "Clone");
    EraseAll(cleaned, " ");
    return cleaned;
}

void TransformExtensions::ClearName(Transform& node) {
    SceneObject& object = node.GetSceneObject();
    object.SetName(ClearName(object.Name()));
}

}  // namespace engine
