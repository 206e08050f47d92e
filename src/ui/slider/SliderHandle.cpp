/*
 * Caches the icon's image at creation, so later sprite changes need no lookup and do nothing when
 * it is missing.
 */
#include "ui/slider/SliderHandle.h"

#include "engine/core/Transform.h"

namespace ui {

void SliderHandle::OnCreate() {
    if (const engine::Transform* icon = GetTransform().Find("BehaviourIcon"))
        _image = engine::Ref<engine::Image>(icon->GetSceneObject().GetComponent<engine::Image>());
}

void SliderHandle::SetHandleSprite(const engine::ImageRef& sprite) {
    if (_image) _image->sprite = sprite;
}

}  // namespace ui
