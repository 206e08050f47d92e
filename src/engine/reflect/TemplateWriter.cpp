/*
 * Walks a live object tree and builds its JSON document, one recursive call per object. TreePaths,
 * made once for the root, travels in the context so that a reference to an object can be written
 * as a path from that root, the same starting point the reader resolves from. JSON pointer scopes
 * follow the walk to place an error.
 */
#include "engine/reflect/TemplateWriter.h"

#include <typeindex>
#include <vector>

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/LayerCodec.h"

namespace engine {
namespace {

class TreePaths final : public ObjectPathWriter {
public:
    explicit TreePaths(const SceneObject& root) : _root(root) {}

    // Climbs from the object to the root collecting names, then joins them in reverse: Hand, Arm
    // becomes "Arm/Hand". The root itself is the empty path, and nullopt means that no path leads
    // to the object.
    std::optional<std::string> PathOf(const SceneObject& object) const override {
        if (&object == &_root) return std::string();
        std::vector<const std::string*> names;
        for (const Transform* node = &object.GetTransform(); node != &_root.GetTransform();
             node = node->Parent()) {
            // Running past the topmost transform means the object is not under the root.
            if (!node) return std::nullopt;
            names.push_back(&node->GetSceneObject().Name());
        }
        std::string path;
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            path.append(path.empty() ? "" : "/").append(**name);
        if (_root.GetTransform().Find(path) != &object.GetTransform()) return std::nullopt;
        return path;
    }

private:
    const SceneObject& _root;
};

nlohmann::json WriteNode(const SceneObject& object, WriteContext& context) {
    const Transform& transform = object.GetTransform();
    nlohmann::json node = {{"name", object.Name()},
                           {"active", object.ActiveSelf()},
                           {"layer", LayerCodec::Write(object.Layer())},
                           {"position", WriteField(transform.LocalPosition(), context)},
                           {"rotation", WriteField(transform.LocalRotation(), context)},
                           {"scale", WriteField(transform.LocalScale(), context)}};
    auto components = nlohmann::json::array();
    {
        JsonPointer::Scope scope(context.pointer, std::string_view("components"));
        // Component 0 is left out, so the pointer index is one lower: component 1 becomes element
        // 0 of the written array.
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            JsonPointer::Scope index(context.pointer, i - 1);
            const Component& component = object.GetComponentAt(i);
            // typeid on a reference to a polymorphic object gives the concrete type, not
            // Component.
            const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(component)));
            if (!type) {
                context.Fail(std::string("expected a component of a registered type, got ") +
                             typeid(component).name());
            }
            nlohmann::json fields = {{"type", type->name}};
            type->write(component, fields, context);
            components.push_back(std::move(fields));
        }
    }
    auto children = nlohmann::json::array();
    {
        JsonPointer::Scope scope(context.pointer, std::string_view("children"));
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            JsonPointer::Scope index(context.pointer, i);
            children.push_back(WriteNode(transform.GetChild(i).GetSceneObject(), context));
        }
    }
    node["components"] = std::move(components);
    node["children"] = std::move(children);
    return node;
}

}  // namespace

nlohmann::json WriteTemplate(const SceneObject& root) {
    const TreePaths paths(root);
    WriteContext context{{}, &paths};
    return WriteNode(root, context);
}

}  // namespace engine
