/*
 * Builds new object trees from either a template's node list or a live tree, behind four thin
 * overloads that choose the source and whether a world placement is given. Both builders open one
 * World::CreationBatch, make the objects parent first, add the components, and only then copy
 * field values through a CopyContext. Its mapper redirects references into the new tree, using the
 * objects and components that the earlier steps made, so those steps cannot be reordered. Placing
 * the root comes last.
 */
#include "engine/reflect/Instantiate.h"

#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// An unregistered type falls back to its type_info name, whose spelling depends on the compiler.
std::string TypeName(std::type_index type) {
    const ComponentType* registered = ComponentTypes::Find(type);
    return registered ? registered->name : type.name();
}

// Object references of one template value land on the nodes of the new tree.
class TemplateRefMapper final : public ObjectRefMapper {
public:
    // Stores references, so the setter and the object list must outlive the mapper.
    TemplateRefMapper(const FieldSetter& setter, std::int32_t nodeBase,
                      const std::vector<SceneObject*>& objects)
        : _setter(setter), _nodeBase(nodeBase), _objects(objects) {}

    // The address of the template's own Ref is the lookup key, and the slot found for it holds a
    // node number relative to _nodeBase. With a base of 3 and a slot node of 2 the answer is
    // _objects[5]. A Ref without a slot maps to null, which leaves the new reference empty.
    SceneObject* MapObject(const void* ref, SceneObject*) const override {
        const FieldSetter::RefSlot* slot = _setter.FindRef(ref);
        return slot ? _objects[static_cast<std::size_t>(_nodeBase + slot->node)] : nullptr;
    }
    // Template values hold no set references: every one is mapped by its slot.
    Component* MapComponent(const void*, Component*) const override { return nullptr; }
    // The reference codec calls this only after MapObject has returned an object for the same ref,
    // so the slot is known to exist here.
    void ReportMissing(const void* ref, std::type_index componentType) const override {
        const FieldSetter::RefSlot* slot = _setter.FindRef(ref);
        support::PlatformLog::Error(slot->where + ": the object \"" + slot->path + "\" has no " +
                                    TypeName(componentType) + " component; the reference stays empty");
    }

private:
    const FieldSetter& _setter;
    std::int32_t _nodeBase;
    const std::vector<SceneObject*>& _objects;
};

// References into the original tree land on their copies; others stay.
class CopyRefMapper final : public ObjectRefMapper {
public:
    // Both maps go from original to copy and must be complete before the first field is copied,
    // because a missing entry reads as "outside the tree" or "left out".
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    // A target that is not in the map, null included, comes back unchanged.
    SceneObject* MapObject(const void*, SceneObject* target) const override {
        const auto copy = objects.find(target);
        return copy == objects.end() ? target : copy->second;
    }
    // The codec calls this only with a non-null target, which the last line dereferences.
    // Transform references go through MapObject instead.
    Component* MapComponent(const void*, Component* target) const override {
        const auto copy = components.find(target);
        if (copy != components.end()) return copy->second;
        // A component of the tree that was left out of the copy: nothing to point at.
        return objects.contains(&target->GetSceneObject()) ? nullptr : target;
    }
    // Live values only hold set references, which MapComponent answers.
    void ReportMissing(const void*, std::type_index) const override {}
};

World& WorldOf(Transform* parent) {
    return parent ? parent->GetWorld() : World::Current();
}

// Passed by pointer, where null means that the root keeps the local placement of its source.
struct Placement {
    glm::vec3 position;
    glm::quat rotation;
};

// Scale is left as the source had it. Both builders call this while their batch is still open, so
// the components' hooks find the root already in its final place.
void Place(SceneObject& root, const Placement* placement) {
    if (!placement) return;
    root.GetTransform().SetPosition(placement->position);
    root.GetTransform().SetRotation(placement->rotation);
}

// Position, rotation and scale are local values, relative to the parent given at creation.
SceneObject& MakeObject(World& world, const std::string& name, Transform* parent, std::int32_t layer,
                        const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale,
                        bool active) {
    SceneObject& object = world.CreateObject(name, parent);
    object.SetLayer(layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    object.SetActive(active);
    return object;
}

// An empty source is refused before the world is touched, so that failure leaves nothing half
// built. The template needs at least one node, since the first object made is taken as the root.
SceneObject& BuildFromTemplate(const std::shared_ptr<const Template>& source, Transform* parent,
                               const Placement* placement) {
    if (!source)
        throw std::invalid_argument(
            "Instantiate: the template is empty (its load failed or it was never set)");
    World& world = WorldOf(parent);
    const auto& nodes = source->Nodes();
    std::vector<SceneObject*> objects;
    objects.reserve(nodes.size());
    World::CreationBatch batch(world);
    for (const Template::Node& node : nodes) {
        // A node's parent is an index into the objects made so far, so parents must precede their
        // children in the list. With parents -1, 0, 1 the first node goes under the caller's
        // parent, the second under objects[0] and the third under objects[1].
        Transform* under =
            node.parent < 0 ? parent : &objects[static_cast<std::size_t>(node.parent)]->GetTransform();
        objects.push_back(&MakeObject(world, node.name, under, node.layer, node.position, node.rotation,
                                      node.scale, node.active));
    }
    // Every component exists before any value is copied: a reference may name a later object's.
    std::vector<std::pair<const Template::ComponentUse*, Component*>> components;
    // objects[i] was made from nodes[i], so one index serves both lists.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (const Template::ComponentUse& use : nodes[i].components) {
            components.emplace_back(&use, &objects[i]->AddComponent(use.type->make));
        }
    }
    for (const auto& [use, component] : components) {
        for (const Template::FieldUse& field : use->fields) {
            // The mapper is made anew for each field because the setter that knows the reference
            // slots and the node base both belong to the field.
            const TemplateRefMapper mapper(*field.setter, field.nodeBase, objects);
            CopyContext context{&mapper};
            field.setter->Apply(*component, context);
        }
    }
    Place(*objects.front(), placement);
    return *objects.front();
}

// The original's tree, parent first, taken before anything is made: a copy made under a node of
// the original must not be walked into.
void Flatten(const SceneObject& object, std::int32_t parent,
             std::vector<std::pair<const SceneObject*, std::int32_t>>& out) {
    // The index is taken before the children are appended, as they record it as their parent. A
    // root with children A and B, where A has a child C, gives (root, -1), (A, 0), (C, 1), (B, 0).
    const auto index = static_cast<std::int32_t>(out.size());
    out.emplace_back(&object, parent);
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        Flatten(transform.GetChild(i).GetSceneObject(), index, out);
}

// The world is the original's, whatever parent is passed. Field copying waits until the whole tree
// and both maps of the mapper are in place.
SceneObject& BuildCopy(const SceneObject& original, Transform* parent, const Placement* placement) {
    std::vector<std::pair<const SceneObject*, std::int32_t>> tree;
    Flatten(original, -1, tree);
    World& world = original.GetWorld();
    CopyRefMapper mapper;
    std::vector<SceneObject*> objects;
    std::vector<std::tuple<const ComponentType*, const Component*, Component*>> copies;
    World::CreationBatch batch(world);
    for (const auto& [from, fromParent] : tree) {
        const Transform& t = from->GetTransform();
        Transform* under =
            fromParent < 0 ? parent : &objects[static_cast<std::size_t>(fromParent)]->GetTransform();
        objects.push_back(&MakeObject(world, from->Name(), under, from->Layer(), t.LocalPosition(),
                                      t.LocalRotation(), t.LocalScale(), from->ActiveSelf()));
        mapper.objects.emplace(from, objects.back());
        // The component loop below skips transforms, so they are entered here. Without this, a
        // Ref<Component> to a transform of the tree would be taken for a left-out component and
        // emptied.
        mapper.components.emplace(&from->GetTransform(), &objects.back()->GetTransform());
    }
    for (std::size_t n = 0; n < tree.size(); ++n) {
        const SceneObject& from = *tree[n].first;
        // The first component is the Transform, copied with the node.
        for (std::size_t i = 1; i < from.ComponentCount(); ++i) {
            const Component& component = from.GetComponentAt(i);
            // typeid looks through the reference to the object's dynamic type, so the lookup uses
            // the most derived class.
            const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(component)));
            if (!type) {
                support::PlatformLog::Error("Instantiate: \"" + from.Name() +
                                            "\" has a component of the unregistered type " +
                                            typeid(component).name() + "; the copy goes without it");
                // Skipping also keeps the component out of mapper.components, which is how
                // MapComponent knows to empty references to it.
                continue;
            }
            Component& copy = objects[n]->AddComponent(type->make);
            mapper.components.emplace(&component, &copy);
            // Only noted for later: copying the fields now could meet a reference to a component
            // whose copy is not made yet, and MapComponent would answer null for it.
            copies.emplace_back(type, &component, &copy);
        }
    }
    CopyContext context{&mapper};
    for (const auto& [type, from, to] : copies) type->copy(*from, *to, context);
    Place(*objects.front(), placement);
    return *objects.front();
}

}  // namespace

SceneObject& Instantiate(const std::shared_ptr<const Template>& source, Transform* parent) {
    return BuildFromTemplate(source, parent, nullptr);
}

SceneObject& Instantiate(const std::shared_ptr<const Template>& source, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
    // The builder reads the placement only during the call, so a local is enough.
    const Placement placement{position, rotation};
    return BuildFromTemplate(source, parent, &placement);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return BuildCopy(original, parent, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    const Placement placement{position, rotation};
    return BuildCopy(original, parent, &placement);
}

}  // namespace engine
