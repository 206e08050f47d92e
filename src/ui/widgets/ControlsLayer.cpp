/*
 * Controls visibility through input groups: the layer writes its group when SetShown is called,
 * the joystick fade on each update.
 */
#include "ui/widgets/ControlsLayer.h"

#include "engine/core/SceneObjectExtensions.h"
#include "engine/input/Joystick.h"
#include "engine/ui/InputGroup.h"

namespace ui {

void ControlsLayer::SetShown(bool shown) {
    _shown = shown;
    // Created on demand, so the object needs no group beforehand.
    auto& group = engine::SceneObjectExtensions::GetOrCreate<engine::InputGroup>(GetSceneObject());
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksPointerInput = shown;
}

void JoystickFade::Update() {
    const engine::Joystick* joystick = GetComponent<engine::Joystick>();
    engine::InputGroup* group = GetComponent<engine::InputGroup>();
    // A direct step between the two values, without blending.
    if (joystick && group) group->alpha = joystick->IsPressed() ? 1.0f : restAlpha;
}

}  // namespace ui
