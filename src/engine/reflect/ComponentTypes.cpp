/*
 * Holds the process-wide list of component types, which registration appends to and both lookups
 * scan from the front. Add refuses any entry that shares just its name or just its type with a
 * known one, so a name and a type each lead to at most one entry. Entries are not removed, which
 * keeps the pointers from Find valid.
 */
#include "engine/reflect/ComponentTypes.h"

#include <deque>
#include <stdexcept>

namespace engine {
namespace {

// A deque keeps entries in place as it grows: templates hold pointers to them.
std::deque<ComponentType>& Entries() {
    static std::deque<ComponentType> entries;
    return entries;
}

}  // namespace

void ComponentTypes::Add(ComponentType type) {
    if (type.type == std::type_index(typeid(Transform))) {
        throw std::logic_error("Transform is part of every object and cannot be registered as \"" +
                               type.name + "\"");
    }
    for (const ComponentType& known : Entries()) {
        const bool sameName = known.name == type.name;
        const bool sameType = known.type == type.type;
        // An exact repeat keeps the first entry, including its function pointers.
        if (sameName && sameType) return;
        if (sameName || sameType) {
            throw std::logic_error("component type \"" + type.name + "\" clashes with the registered \"" +
                                   known.name + "\"");
        }
    }
    Entries().push_back(std::move(type));
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    for (const ComponentType& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Matches the exact type: a class derived from a registered one is not found through its base.
const ComponentType* ComponentTypes::Find(std::type_index type) {
    for (const ComponentType& entry : Entries()) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

}  // namespace engine
