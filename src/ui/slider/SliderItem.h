#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ImageRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace ui {

// One selectable item of a SliderControl: its children "ActiveItemImg" and "InactiveItemImg" show
// which state it is in (it is active exactly while the active image is active in hierarchy). A
// pointer down on it raises OnClick. It sets itself inactive on its first frame.
class SliderItem final : public engine::UiComponent, public engine::IPointerDownHandler {
public:
    engine::Event<SliderItem&> OnClick;

    SliderItem() : engine::UiComponent(engine::UiRole::None) {}

    bool IsActive() const;
    // The active image's picture.
    engine::ImageRef ActiveSprite() const;
    void SetActiveState(bool isActive);
    void SetSpritesForStates(const engine::ImageRef& active, const engine::ImageRef& inactive);

    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { SetActiveState(false); }

private:
    engine::Ref<engine::Image> _activeImage;
    engine::Ref<engine::Image> _inactiveImage;
    engine::Ref<engine::Button> _button;
};

}  // namespace ui
