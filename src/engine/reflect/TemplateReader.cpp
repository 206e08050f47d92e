/*
 * Turns one template document into a flat list of nodes in which a parent stands before its
 * children. ReadNode works depth first: it appends a new node or a copy of a nested template's
 * nodes, then applies the properties, components, overrides and children written beside it. The
 * setters this document declares are also gathered in a list of their own, and once the whole tree
 * stands their object paths are resolved to node numbers. Problems are raised as exceptions, so a
 * half-built tree is never returned.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/reflect/LayerCodec.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 10> NODE_KEYS = {"name",     "active",   "layer",      "position",
                                                        "rotation", "scale",    "components", "children",
                                                        "template", "overrides"};

// The file's name without folders and extension: the root's name when the template gives none.
std::string BaseName(std::string_view file) {
    // The folders go first, so that a dot in a folder name cannot cut the text:
    // "Levels/Level3.json" becomes "Level3.json", then "Level3".
    if (const auto slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    if (const auto dot = file.rfind('.'); dot != std::string_view::npos)
        file.remove_suffix(file.size() - dot);
    return std::string(file);
}

class TemplateReader {
public:
    // The count starts from the context's byte count, so nodes written in this document add no
    // bytes of their own later.
    explicit TemplateReader(ReadContext& context) : _context(context), _expandedBytes(context.bytes) {}

    std::shared_ptr<const Template> Read(const nlohmann::json& document) {
        // References are resolved after the last node is read, because a field may point to an
        // object that comes later in the document. The nodes are then moved out, so a reader
        // serves one document only.
        ReadNode(document, -1);
        ResolveReferences();
        return std::make_shared<const Template>(std::string(_context.file), std::move(_nodes),
                                                _expandedBytes);
    }

private:
    void ReadNode(const nlohmann::json& json, std::int32_t parent) {
        if (!json.is_object()) _context.FailExpected("an object (a template node)", json);
        CheckNodeKeys(json);
        const auto nested = json.find("template");
        // Taken before anything is appended, so it is the number of this node in both cases: a
        // nested template's root lands at exactly this place.
        const std::int32_t index = static_cast<std::int32_t>(_nodes.size());
        if (nested != json.end()) {
            JsonPointer::Scope scope(_context.pointer, std::string_view("template"));
            ExpandNested(*nested, parent);
        } else {
            // One object and no bytes: the text of this node is already in the starting count.
            CheckGrowth(1, 0, {});
            Template::Node node;
            node.parent = parent;
            // The root may go unnamed and falls back to the file's name; a "name" key still
            // replaces it in ReadProperties. A child has no such fallback.
            if (parent < 0) {
                node.name = BaseName(_context.file);
            } else if (!json.contains("name")) {
                _context.Fail("expected a \"name\" (or a \"template\") for this child object");
            }
            _nodes.push_back(std::move(node));
        }
        // Runs after a nested template is expanded, so keys written here replace the values of its
        // root, while absent keys keep them.
        ReadProperties(json, index);
        // On a nested template these are appended after the components its root already has. They
        // are read before the overrides, which can therefore reach them too.
        if (const auto components = json.find("components"); components != json.end()) {
            JsonPointer::Scope scope(_context.pointer, std::string_view("components"));
            ReadComponents(*components, index);
        }
        // Must run before the children are read: FindNode searches the whole list, so an override
        // path could otherwise reach children that this node adds to the nested tree.
        if (const auto overrides = json.find("overrides"); overrides != json.end()) {
            JsonPointer::Scope scope(_context.pointer, std::string_view("overrides"));
            if (nested == json.end())
                _context.Fail("overrides apply to a nested \"template\" and this node has none");
            ReadOverrides(*overrides, index);
        }
        if (const auto children = json.find("children"); children != json.end()) {
            JsonPointer::Scope scope(_context.pointer, std::string_view("children"));
            if (!children->is_array()) _context.FailExpected("an array of child objects", *children);
            for (std::size_t i = 0; i < children->size(); ++i) {
                JsonPointer::Scope child(_context.pointer, i);
                // Passes the index and not a reference to the node, since the recursive call
                // appends to _nodes and may move its elements.
                ReadNode((*children)[i], index);
            }
        }
    }

    void CheckNodeKeys(const nlohmann::json& json) {
        for (const auto& [key, value] : json.items()) {
            // An unknown key is an error, so a misspelt "postion" is reported instead of leaving
            // the default position in place.
            if (std::find(NODE_KEYS.begin(), NODE_KEYS.end(), key) != NODE_KEYS.end()) continue;
            JsonPointer::Scope scope(_context.pointer, std::string_view(key));
            _context.Fail(
                "unknown key; expected one of: name, active, layer, position, rotation, scale, components, "
                "children, "
                "template, overrides");
        }
    }

    void ExpandNested(const nlohmann::json& json, std::int32_t parent) {
        if (!json.is_string()) _context.FailExpected("a template path", json);
        const auto& path = json.get_ref<const std::string&>();
        if (!_context.resources)
            _context.Fail("nested templates cannot be loaded here, got \"" + path + "\"");
        // A reference cycle or too deep a chain raises inside LoadReferenced; other load failures
        // answer null and become an error at this place below. The cast fits because the Template
        // type is the one asked for.
        const auto nested = std::static_pointer_cast<const Template>(
            _context.resources->LoadReferenced(std::type_index(typeid(Template)), path, _context));
        if (!nested) _context.Fail("expected a template that loads, got \"" + path + "\"");
        // Checked before the copy, so a tree past the limit is refused before its nodes take
        // memory.
        CheckGrowth(nested->Nodes().size(), nested->ExpandedBytes(), path);
        const auto base = static_cast<std::int32_t>(_nodes.size());
        // Each node is copied because the nested template is shared and const; the copies still
        // share its setters.
        for (Template::Node node : nested->Nodes()) {
            // Shifts node numbers into this list. With base 5 and parent 2, nested nodes whose
            // parents are -1, 0 and 1 become nodes 5, 6 and 7 with parents 2, 5 and 6.
            node.parent = node.parent < 0 ? parent : node.parent + base;
            for (Template::ComponentUse& component : node.components) {
                // Bases add up over levels: a value with base 0, nested at 5 and then with that
                // template at 10, ends with base 15, the place of its declaring file's root.
                for (Template::FieldUse& field : component.fields) field.nodeBase += base;
            }
            _nodes.push_back(std::move(node));
        }
    }

    // Counts what the template grows by before it grows; past a limit the error names the chain of
    // templates being read and the nested one (`path`, empty for an object of this file's own).
    void CheckGrowth(std::size_t objects, std::uint64_t bytes, std::string_view path) {
        // A template counts again each time it is nested: one that expands to 20 MiB fits three
        // times if the rest stays within 4 MiB, and the fourth use goes past 64 MiB.
        _expandedBytes += bytes;
        // The limit itself is allowed: 49,999 nodes plus one pass, and one more fails.
        if (_nodes.size() + objects > Template::MAX_OBJECTS)
            FailGrowth(std::to_string(Template::MAX_OBJECTS) + " objects", path);
        if (_expandedBytes > Template::MAX_EXPANDED_BYTES)
            FailGrowth(std::to_string(Template::MAX_EXPANDED_BYTES) + " bytes of text", path);
    }

    [[noreturn]] void FailGrowth(const std::string& limit, std::string_view path) {
        // Without a registry there is no loading chain to name, so the file's own name takes its
        // place.
        const std::string chain =
            _context.resources ? _context.resources->LoadingChain(path) : std::string(_context.file);
        throw NestingLimitError(_context.Where() + ": expected a template of at most " + limit +
                                " with its nested ones, got more through " + chain);
    }

    void ReadProperties(const nlohmann::json& json, std::int32_t index) {
        // The reference stays valid because nothing in this method appends to _nodes.
        Template::Node& node = _nodes[static_cast<std::size_t>(index)];
        ReadProperty(json, "name", node.name);
        ReadProperty(json, "active", node.active);
        ReadProperty(json, "position", node.position);
        ReadProperty(json, "rotation", node.rotation);
        ReadProperty(json, "scale", node.scale);
        if (const auto layer = json.find("layer"); layer != json.end()) {
            JsonPointer::Scope scope(_context.pointer, std::string_view("layer"));
            // The field is a plain int32, for which ReadField would choose the integer codec, so
            // LayerCodec is called by name.
            node.layer = LayerCodec::Read(*layer, _context);
        }
    }

    template <class T>
    bool ReadProperty(const nlohmann::json& json, std::string_view key, T& value) {
        // An absent key leaves the value untouched, be it the default or what a nested template
        // set.
        const auto it = json.find(key);
        if (it == json.end()) return false;
        JsonPointer::Scope scope(_context.pointer, key);
        ReadField(*it, value, _context);
        return true;
    }

    // Answers the registry's own entry, not a copy; ReadOverrides relies on this when it compares
    // types by address.
    const ComponentType& ReadType(const nlohmann::json& json) {
        const auto type = json.find("type");
        if (type == json.end()) _context.Fail("expected a \"type\" naming a registered component type");
        JsonPointer::Scope scope(_context.pointer, std::string_view("type"));
        if (!type->is_string()) _context.FailExpected("a component type name", *type);
        const auto& name = type->get_ref<const std::string&>();
        const ComponentType* found = ComponentTypes::Find(name);
        if (!found) _context.Fail("expected a registered component type, got \"" + name + "\"");
        return *found;
    }

    void ReadComponents(const nlohmann::json& json, std::int32_t index) {
        if (!json.is_array()) _context.FailExpected("an array of components", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPointer::Scope scope(_context.pointer, i);
            const nlohmann::json& component = json[i];
            if (!component.is_object()) _context.FailExpected("an object (a component)", component);
            const ComponentType& type = ReadType(component);
            Template::ComponentUse use{&type, {}};
            // The "type" key is passed along because ReadType has consumed it and it is no field
            // of the component.
            AddFields(use, type.read(component, _context, {"type"}));
            _nodes[static_cast<std::size_t>(index)].components.push_back(std::move(use));
        }
    }

    void ReadOverrides(const nlohmann::json& json, std::int32_t nestedRoot) {
        if (!json.is_array()) _context.FailExpected("an array of overrides", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPointer::Scope scope(_context.pointer, i);
            const nlohmann::json& entry = json[i];
            if (!entry.is_object()) _context.FailExpected("an object (an override)", entry);
            // Stays empty when the entry has no "path", and FindNode then answers the nested root
            // itself.
            std::string path;
            if (const auto it = entry.find("path"); it != entry.end()) {
                JsonPointer::Scope pathScope(_context.pointer, std::string_view("path"));
                ReadField(*it, path, _context);
            }
            const ComponentType& type = ReadType(entry);
            const std::int32_t node = FindNode(nestedRoot, path);
            if (node < 0)
                _context.Fail("expected a path to an object of the nested template, got \"" + path + "\"");
            auto& components = _nodes[static_cast<std::size_t>(node)].components;
            // With two components of the same type on one object, the first is the one overridden.
            const auto target =
                std::find_if(components.begin(), components.end(),
                             [&](const Template::ComponentUse& use) { return use.type == &type; });
            if (target == components.end()) {
                _context.Fail("expected a " + type.name + " component on \"" + path +
                              "\" to override, got none");
            }
            // The override goes behind the nested template's own values and wins by order. If the
            // template sets a field to 10 and the override to 5, both setters stay in the list and
            // 5 is applied last; the shared setter is not changed.
            AddFields(*target, type.read(entry, _context, {"type", "path"}));
        }
    }

    void AddFields(Template::ComponentUse& use, ComponentType::Setters setters) {
        for (auto& setter : setters) {
            // The node and _setters share one setter object, so the numbers that ResolveReferences
            // stores later are seen through the node. The base is 0 even for an override on a
            // nested node, since its references count from this document's root. The copy here
            // must precede the move below.
            use.fields.push_back({setter, 0});
            _setters.push_back(std::move(setter));
        }
    }

    // The node at `path` (names joined by "/", the first child of each name) below `from`; -1 when
    // a step is missing. Children follow their parent in the flattened tree, in sibling order.
    std::int32_t FindNode(std::int32_t from, std::string_view path) const {
        // For "Body/Arm" from node 0 this finds the first "Body" whose parent is 0, then the first
        // "Arm" whose parent is that node. An empty path answers the start. Each search begins
        // just after the current node, because children never stand before their parent.
        std::int32_t current = from;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            std::int32_t next = -1;
            for (std::size_t i = static_cast<std::size_t>(current) + 1; i < _nodes.size() && next < 0; ++i) {
                if (_nodes[i].parent == current && _nodes[i].name == name)
                    next = static_cast<std::int32_t>(i);
            }
            if (next < 0) return -1;
            current = next;
        }
        return current;
    }

    // Covers only the setters declared in this document. Those of nested templates were resolved
    // by their own reader against their own root, and nodeBase shifts them; searching for their
    // paths from this root would give wrong numbers.
    void ResolveReferences() {
        for (const auto& setter : _setters) {
            for (FieldSetter::RefSlot& slot : setter->Refs()) {
                slot.node = FindNode(0, slot.path);
                if (slot.node < 0) {
                    // Uses the place kept in the slot, as the context's pointer has left the field
                    // by now.
                    throw ReflectError(slot.where +
                                       ": expected a path to an object of this template, got \"" + slot.path +
                                       "\"");
                }
            }
        }
    }

    ReadContext& _context;
    // Grows while the tree is read, so positions are kept as indices across appends.
    std::vector<Template::Node> _nodes;
    std::uint64_t _expandedBytes;
    // The values this file declares, whose references count from its root.
    std::vector<std::shared_ptr<FieldSetter>> _setters;
};

}  // namespace

std::shared_ptr<const void> ReadTemplate(const nlohmann::json& document, ReadContext& context) {
    return TemplateReader(context).Read(document);
}

}  // namespace engine
