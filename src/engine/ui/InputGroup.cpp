/*
 * Combines nested input groups in two ways: Apply folds a state from the outside in, while
 * AllowInteraction walks up from an object and reads the groups' current values.
 */
#include "engine/ui/InputGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

InputGroup::State InputGroup::Apply(State above) const {
    if (ignoreParentGroups) return {alpha, interactable, blocksPointerInput};
    return {above.alpha * alpha, above.interactable && interactable,
            above.blocksPointerInput && blocksPointerInput};
}

bool InputGroup::AllowInteraction(const SceneObject& object) {
    std::vector<InputGroup*> groups;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        node->GetSceneObject().GetComponents(groups);
        bool ignoresAbove = false;
        for (const InputGroup* group : groups) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            ignoresAbove = ignoresAbove || group->ignoreParentGroups;
        }
        // Checked only after the object's whole list, so ignoring parents does not hide another
        // group on the same object.
        if (ignoresAbove) return true;
    }
    return true;
}

}  // namespace engine
