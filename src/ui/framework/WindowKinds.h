#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/reflect/ComponentTypes.h"

namespace ui {

class Window;

// The registered window types and what each one is: WindowSet asks whether a template's root
// component is a given window type or a subtype of it before anything is instantiated. Types are
// registered once at start (RegisterUiTypes); main thread only.
class WindowKinds {
public:
    // Registers T as a component type under `name` and as a window kind.
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Window, T>, "window kinds derive from ui::Window");
        engine::ComponentTypes::Register<T>(std::move(name));
        Add(
            std::type_index(typeid(T)), +[] { throw static_cast<T*>(nullptr); });
    }

    // Whether the registered window kind `type` is a T or derives from it; false for a type that is
    // not a registered window kind.
    template <class T>
    static bool IsA(std::type_index type) {
        const Thrower thrower = Find(type);
        if (!thrower) return false;
        // The language's one test of "derives from" for a type known only at run time: a pointer of
        // the kind is caught by a handler of any of its bases.
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    // The type's full name, for log lines ("ui::StartWindow").
    static std::string FullName(const std::type_info& type);

private:
    using Thrower = void (*)();
    static void Add(std::type_index type, Thrower thrower);
    static Thrower Find(std::type_index type);
};

}  // namespace ui
