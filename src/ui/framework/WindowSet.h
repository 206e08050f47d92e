#pragma once

#include <vector>

#include "engine/reflect/Instantiate.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "ui/framework/WindowKinds.h"

namespace ui {

class WindowsController;

// The settings asset that lists the window templates ("type": "WindowSet"): the controller's
// template and every window the controller can create, searched in list order.
struct WindowSet {
    engine::ResourceRef<engine::Template> controller;
    std::vector<engine::ResourceRef<engine::Template>> windows;

    template <class V>
    static void Fields(V& v) {
        v("controller", &WindowSet::controller);
        v("windows", &WindowSet::windows);
    }

    // Instantiates `controller` and answers its WindowsController; null when the template is
    // missing or has none at its root.
    WindowsController* CreateController() const;

    // Instantiates the first template of `windows`, in list order, that loaded and whose root
    // carries a T (or a subtype of T), and answers that component; null when none fits.
    template <class T>
    T* CreateWindowFromTemplate() const {
        for (const engine::ResourceRef<engine::Template>& entry : windows) {
            if (!entry || entry->Nodes().empty()) continue;
            for (const engine::Template::ComponentUse& use : entry->Nodes().front().components)
                if (use.type && WindowKinds::IsA<T>(use.type->type))
                    return engine::Instantiate(entry.Shared()).GetComponent<T>();
        }
        return nullptr;
    }
};

}  // namespace ui
