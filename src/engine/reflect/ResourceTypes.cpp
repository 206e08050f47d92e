/*
 * Keeps one process-wide list of resource types, filled through Add and searched linearly by type
 * or by name. Add refuses an entry that only partly agrees with a known one, so a name or a type
 * occurs at most once and either Find has a single possible answer.
 */
#include "engine/reflect/ResourceTypes.h"

#include <deque>
#include <stdexcept>

namespace engine {
namespace {

// A deque keeps entries in place as it grows: callers hold pointers to them.
std::deque<ResourceTypes::Entry>& Entries() {
    // Built on the first call, so a registration made during static initialisation elsewhere still
    // finds a live list.
    static std::deque<ResourceTypes::Entry> entries;
    return entries;
}

}  // namespace

void ResourceTypes::Add(Entry entry) {
    for (const Entry& known : Entries()) {
        const bool sameName = known.name == entry.name;
        const bool sameType = known.type == entry.type;
        if (sameName && sameType && known.load == entry.load) return;
        // Also reached when name and type both agree but the loader differs.
        if (sameName || sameType) {
            throw std::logic_error("resource type \"" + entry.name + "\" clashes with the registered \"" +
                                   known.name + "\"");
        }
    }
    Entries().push_back(std::move(entry));
}

const ResourceTypes::Entry* ResourceTypes::Find(std::type_index type) {
    for (const Entry& entry : Entries()) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

const ResourceTypes::Entry* ResourceTypes::Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace engine
