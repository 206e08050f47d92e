/*
 * Keeps the tree of nodes and works out world placement from local placement on demand. Local
 * setters store a value and mark the node and its descendants dirty; world getters go through
 * Refresh, which brings the ancestors up to date first. World setters convert their argument into
 * the parent's frame and hand it to the local setters. Sibling order lives in the parent's child
 * list or, for roots, in the world's root list, so a move must keep that list and the parent
 * pointer in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range(fmt::format("Child index {} of '{}' is out of range: it has {} children",
                                            index, GetSceneObject().Name(), _children.size()));
    return *_children[index];
}

// Picks the list that holds this node from _parent alone, which lets the sibling and attach code
// treat roots and children alike.
std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : GetWorld()._roots;
}

std::int32_t Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<std::int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::int32_t index) {
    auto& siblings = Siblings();
    const auto last = static_cast<std::int32_t>(siblings.size()) - 1;
    // The target counts positions in the finished list, so it needs no correction after the erase:
    // moving A to 2 in A B C D leaves B C D, then gives B C A D.
    const auto target = static_cast<std::size_t>(std::clamp(index, 0, last));
    siblings.erase(siblings.begin() + GetSiblingIndex());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<std::int32_t>(Siblings().size()) - 1);
}

// Takes one name per round and commits to the first child that bears it, without backtracking: if
// two children are called "a" and only the second has a "b", "a/b" answers null.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* node = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = node->_children;
        const auto found = std::find_if(children.begin(), children.end(), [name](const Transform* child) {
            return child->GetSceneObject().Name() == name;
        });
        if (found == children.end()) return nullptr;
        if (slash == std::string_view::npos) return *found;
        node = *found;
        path.remove_prefix(slash + 1);
    }
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return *node;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* node = this; node; node = node->_parent)
        if (node == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    SceneObject& object = GetSceneObject();
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        support::PlatformLog::Error(
            fmt::format("Cannot put '{}' under '{}': that is itself or one of its descendants", object.Name(),
                        parent->GetSceneObject().Name()));
        return;
    }
    if (object._dying || (parent && parent->GetSceneObject()._dying)) {
        support::PlatformLog::Error(fmt::format(
            "Cannot re-parent '{}' while it or its new parent is being destroyed", object.Name()));
        return;
    }
    // World values are read before the move because they derive from the old parent chain. Reading
    // them also cleans this node, so the MarkDirty below cannot stop early here.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    Detach();
    // Detach has already taken the node out, so the list size is the index just past the last
    // sibling, even when the list is the same one.
    Attach(parent, parent ? parent->_children.size() : GetWorld()._roots.size());
    if (parent) object.SetSceneOfSubtree(parent->GetSceneObject()._scene);
    MarkDirty();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // Divides axis by axis: a world scale of 6 under a parent scale of 2 needs a local scale
        // of 3. An axis on which the parent's scale is 0 cannot be divided and keeps its local
        // value.
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        glm::vec3 local = _localScale;
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) local[axis] = scale[axis] / parentScale[axis];
        SetLocalScale(local);
    }
    // Comes last because it can run hooks, which then find the links, scene and placement of the
    // moved node settled.
    const bool activeInHierarchy =
        object._activeSelf && (!parent || parent->GetSceneObject()._activeInHierarchy);
    if (activeInHierarchy != object._activeInHierarchy) GetWorld().RefreshActivation(*this);
}

// Leaves the node in no list, although its null parent makes it look like a root; the caller must
// then attach it or free it.
void Transform::Detach() {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::Attach(Transform* parent, std::size_t index) {
    // Must be set before Siblings() is called, which chooses the list by it.
    _parent = parent;
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return RotationToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToRotation(degrees));
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(position, 1)) : position);
}

glm::quat Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left to get the
    // local part.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return RotationToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToRotation(degrees));
}

glm::vec3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    Refresh();
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    if (const auto rotation = LookRotation(target - Position(), worldUp)) SetRotation(*rotation);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1));
}

// Applies rotation alone, so position and scale do not affect the result, unlike TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

void Transform::MarkDirty() {
    // Stopping here is right only because descendants of a dirty node are dirty already; it also
    // makes repeated changes between two reads cheap.
    if (_dirty) return;
    _dirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::Refresh() const {
    if (!_dirty) return;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
    const glm::mat4 local = glm::scale(
        glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation), _localScale);
    if (_parent) {
        // The parent must be clean before this node is: a clean node under a dirty one would be
        // missed by the next MarkDirty from above and keep stale values.
        _parent->Refresh();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _dirty = false;
}

}  // namespace engine
