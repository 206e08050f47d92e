/*
 * Demangles a type's runtime name and cuts its namespaces, falling back to the raw name when
 * demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer must go back through free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces go; template arguments keep theirs.
    const std::size_t open = name.find('<');
    // For a::Box<b::C>, searching back from index 6 finds 1, leaving Box<b::C>; without "<" the
    // whole name is searched.
    const std::size_t colon = name.rfind("::", open);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
