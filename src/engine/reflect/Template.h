#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldSetter.h"
#include "engine/reflect/ResourceTypes.h"

namespace engine {

// A loaded template (resource type "Template"; the format is in docs/templates.md): its object
// tree flattened parent first, node 0 the root, nested templates expanded in place with their
// overrides applied, every field value already read. Immutable once loaded and shared by every
// instance; Instantiate builds trees from it.
class Template {
public:
    struct FieldUse {
        std::shared_ptr<const FieldSetter> setter;
        // The node of the root of the template file that declared the value: the setter's object
        // references count from it.
        std::int32_t nodeBase = 0;
    };
    struct ComponentUse {
        const ComponentType* type = nullptr;
        std::vector<FieldUse> fields;  // in order; a later value of the same field wins
    };
    struct Node {
        std::int32_t parent = -1;  // an earlier node, or -1 for the root
        std::string name;
        bool active = true;
        std::int32_t layer = 0;
        glm::vec3 position{0, 0, 0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1, 1, 1};
        std::vector<ComponentUse> components;
    };

    // The most objects one template may expand to, nested templates counted as often as they are
    // nested, and the most bytes of template text it may expand to (its own file's, then each
    // nested one's expanded size as often as it is nested): far above any real template, low enough
    // that a few small files nesting each other many times cannot take the machine's memory.
    static constexpr std::size_t MAX_OBJECTS = 50'000;
    static constexpr std::uint64_t MAX_EXPANDED_BYTES = 64u << 20;

    Template(std::string file, std::vector<Node> nodes, std::uint64_t expandedBytes = 0)
        : _file(std::move(file)), _nodes(std::move(nodes)), _expandedBytes(expandedBytes) {}

    // The file it was read from ("Levels/Level3.json").
    const std::string& File() const { return _file; }
    const std::vector<Node>& Nodes() const { return _nodes; }
    // The bytes of template text it expanded from (see MAX_EXPANDED_BYTES).
    std::uint64_t ExpandedBytes() const { return _expandedBytes; }

private:
    std::string _file;
    std::vector<Node> _nodes;
    std::uint64_t _expandedBytes = 0;
};

// Reads a template document (the loader of resource type "Template"); raises ReflectError naming
// the file, the JSON pointer and what was expected. Nested templates load through the context's
// registry; one that would take the template past MAX_OBJECTS or MAX_EXPANDED_BYTES is an error
// naming the chain of templates being read.
std::shared_ptr<const void> ReadTemplate(const nlohmann::json& document, ReadContext& context);

namespace detail {
// Every program that can name a Template can load one through Resources::Load<Template>.
inline const bool TEMPLATE_TYPE_REGISTERED =
    (ResourceTypes::Register<Template>("Template", &ReadTemplate), true);
}  // namespace detail

}  // namespace engine
