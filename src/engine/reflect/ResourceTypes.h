#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldContext.h"

namespace engine {

// The JSON resource types by name: settings assets, templates. Process-wide configuration that
// the game registers once at start; main thread only.
class ResourceTypes {
public:
    // Builds the resource from its parsed file; raises ReflectError for a malformed one.
    using Loader = std::shared_ptr<const void> (*)(const nlohmann::json& document, ReadContext& context);

    struct Entry {
        std::string name;
        std::type_index type;
        Loader load;
    };

    // Registers T under `name`, at once. Registering the same name and type again changes nothing;
    // a name or a type already registered otherwise raises std::logic_error.
    template <class T>
    static void Register(std::string name, Loader load) {
        Add(Entry{std::move(name), std::type_index(typeid(T)), load});
    }

    // The entry, or null when none is registered.
    static const Entry* Find(std::type_index type);
    static const Entry* Find(std::string_view name);

private:
    static void Add(Entry entry);
};

}  // namespace engine
