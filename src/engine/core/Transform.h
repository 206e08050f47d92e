#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// An object's place in its tree: local position, rotation and scale under its parent, world values
// derived from them, and its ordered children. Every scene object has exactly one, made with it and
// destroyed with it. Positions are world units, angles degrees (see Rotation.h for the frame). All
// changes take effect at once. World values are cached and recomputed after a change upstream.
// As in most engines, world rotation and lossy scale ignore the skew that a rotated child of a
// non-uniformly scaled parent would get.
class Transform final : public Component {
public:
    // The parent, or null for a root.
    Transform* Parent() const { return _parent; }
    // Moves this node under parent (null: to the roots), as its last child. With keepWorldPlacement
    // the world position, rotation and scale stay and the local ones are recomputed; without it the
    // local ones stay. Refused with an error on the platform log (nothing changes) when parent is
    // this node or one of its descendants, or when either side is being destroyed right now.
    // Activation hooks of the moved subtree run inside this call when its active-in-hierarchy
    // changes. The subtree joins the parent's scene.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);

    std::size_t ChildCount() const { return _children.size(); }
    // Raises std::out_of_range naming index and count when index is not below ChildCount().
    Transform& GetChild(std::size_t index) const;
    // Position among the parent's children, or among the world's roots for a root.
    std::int32_t GetSiblingIndex() const;
    // Moves this node to that position among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(std::int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The node at a path of child names joined by "/" ("a/b/c"), taking the first child of each
    // name; null when a step is missing. An empty path answers null.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    // True when this node is other or lies below it.
    bool IsChildOf(const Transform& other) const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale: the product of the local scales up to the root.
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // The node's +Z, +X and +Y axes in world space, of length 1.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Turns the node so that its forward points at the world point target and its up is as close
    // to worldUp as it can be. A target at the node's own position leaves the rotation unchanged.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

private:
    friend class World;
    friend class SceneObject;

    void MarkDirty();
    void Refresh() const;
    void Detach();
    void Attach(Transform* parent, std::size_t index);
    std::vector<Transform*>& Siblings() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0, 0, 0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1, 1, 1};

    // World values, valid while !_dirty; a dirty node's descendants are all dirty too.
    mutable glm::mat4 _localToWorld{1};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable glm::vec3 _lossyScale{1, 1, 1};
    mutable bool _dirty = true;
};

}  // namespace engine
