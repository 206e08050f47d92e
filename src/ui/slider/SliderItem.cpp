/*
 * Keeps an item's state in its two child images and not in a flag: SetActiveState switches one on
 * and the other off, and IsActive reads the active one back. Missing images are skipped, so an
 * item without the active image never counts as active.
 */
#include "ui/slider/SliderItem.h"

#include "engine/core/Transform.h"

namespace ui {
namespace {

engine::Image* ChildImage(const engine::Transform& parent, const char* name) {
    const engine::Transform* child = parent.Find(name);
    return child ? child->GetSceneObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void SliderItem::OnCreate() {
    _activeImage = engine::Ref<engine::Image>(ChildImage(GetTransform(), "ActiveItemImg"));
    _inactiveImage = engine::Ref<engine::Image>(ChildImage(GetTransform(), "InactiveItemImg"));
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

bool SliderItem::IsActive() const {
    // Checked through the hierarchy, so an item under a switched-off parent counts as inactive
    // even after SetActiveState(true).
    return _activeImage && _activeImage->GetSceneObject().ActiveInHierarchy();
}

engine::ImageRef SliderItem::ActiveSprite() const {
    return _activeImage ? _activeImage->sprite : engine::ImageRef();
}

void SliderItem::SetActiveState(bool isActive) {
    if (_activeImage) _activeImage->GetSceneObject().SetActive(isActive);
    if (_inactiveImage) _inactiveImage->GetSceneObject().SetActive(!isActive);
}

void SliderItem::SetSpritesForStates(const engine::ImageRef& active, const engine::ImageRef& inactive) {
    if (_activeImage) _activeImage->sprite = active;
    if (_inactiveImage) _inactiveImage->sprite = inactive;
}

void SliderItem::OnPointerDown(const engine::PointerEventData&) {
    OnClick.Raise(*this);
}

}  // namespace ui
