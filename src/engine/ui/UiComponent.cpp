/*
 * Finds the rectangle anew on the component's own object at each call.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/UiRect.h"

namespace engine {

UiRect* UiComponent::GetRect() const {
    return GetComponent<UiRect>();
}

}  // namespace engine
