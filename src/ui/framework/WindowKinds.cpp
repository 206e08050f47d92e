/*
 * Holds the process-wide table from window type to the function IsA calls to test for a base, and
 * makes type names readable.
 */
#include "ui/framework/WindowKinds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace ui {
namespace {

std::map<std::type_index, void (*)()>& Kinds() {
    // Created on first use, so registration does not depend on the order of static initialisation.
    static std::map<std::type_index, void (*)()> kinds;
    return kinds;
}

}  // namespace

void WindowKinds::Add(std::type_index type, Thrower thrower) {
    Kinds()[type] = thrower;
}

WindowKinds::Thrower WindowKinds::Find(std::type_index type) {
    const auto found = Kinds().find(type);
    return found == Kinds().end() ? nullptr : found->second;
}

std::string WindowKinds::FullName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace ui
