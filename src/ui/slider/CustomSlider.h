#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/slider/SliderHandle.h"

namespace ui {

// The platform's slider that tells its handle (child "Handle Slide Area/Handle") when a pointer
// holds it.
class CustomSlider final : public engine::Slider {
public:
    SliderHandle* Handle() const { return _handle.Get(); }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<SliderHandle> _handle;
};

}  // namespace ui
