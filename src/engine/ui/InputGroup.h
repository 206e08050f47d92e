#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class SceneObject;

// Groups the UI below its object (the object itself included): its alpha multiplies into the
// draw colour of every graphic there, `interactable` false makes every button and slider there
// non-interactable, and `blocksPointerInput` false lets the pointer pass through every graphic
// there as if none were a target. Groups nest: alphas multiply and either flag off below an off
// group stays off, unless a group ignores the groups above it. Alpha and blocking take effect at the
// next layout (each pointer event and each drawn frame starts with one); interactable at once.
class InputGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointerInput = true;
    bool ignoreParentGroups = false;

    template <class V>
    static void Fields(V& v) {
        v("alpha", &InputGroup::alpha);
        v("interactable", &InputGroup::interactable);
        v("blocksPointerInput", &InputGroup::blocksPointerInput);
        v("ignoreParentGroups", &InputGroup::ignoreParentGroups);
    }

    InputGroup() : UiComponent(UiRole::Group) {}

    // What the groups above a subtree allow, combined from the outside in.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointerInput = true;
    };
    // The state below this group, given the state above it.
    State Apply(State above) const;

    // Whether the enabled groups on the object and its ancestors let the pointer interact with it.
    static bool AllowInteraction(const SceneObject& object);
};

}  // namespace engine
