#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ImageRef.h"
#include "engine/ui/Image.h"

namespace ui {

// The handle of a SliderControl's slider: whether a pointer holds it (set by CustomSlider, cleared
// when its object is disabled) and the picture of its child "BehaviourIcon".
class SliderHandle final : public engine::Component {
public:
    bool HandleIsPressed = false;

    bool IsShowing() const { return GetSceneObject().ActiveSelf(); }
    void SetShowState(bool show) { GetSceneObject().SetActive(show); }
    void SetHandleSprite(const engine::ImageRef& sprite);

protected:
    void OnCreate() override;
    void OnDisable() override { HandleIsPressed = false; }

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace ui
